// The folders of the user running the program, and whether a folder takes
// new files: what decides where an installed copy keeps its settings.
#pragma once

#include <string>
#include <string_view>

// The user's home folder ($HOME; %USERPROFILE% on Windows); empty when unknown.
std::string HomeFolder();

// The per-user configuration folder: $XDG_CONFIG_HOME when it is an absolute
// path, otherwise the home folder's ".config" (%APPDATA% on Windows). Empty
// when neither is known.
std::string UserConfigFolder();

// "~" alone or before a separator becomes the home folder; "$NAME" and
// "${NAME}" become the variable's value. A variable that is not set, and a
// "~" with no home known, stay as written, so that a path never silently
// turns into one at the root.
std::string ExpandUserPath(std::string_view text);

// Whether the running user may create files in `folder`.
bool IsWritableFolder(const std::string& folder);
