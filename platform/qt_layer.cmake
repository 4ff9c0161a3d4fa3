# The Qt layer; filled in as its operations are built.
