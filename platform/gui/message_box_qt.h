// The message boxes of the window program, shown with QMessageBox.
#pragma once

// Makes MessageBox (message_box.h) show real boxes, owned by the given window.
void InstallQtMessageBox();
