// The window's hold on the log it has open, seen by every other program that
// asks (the presence lock of platform/core/file_lock.h). Another program that
// would change what the window holds in memory can ask IsLogOpenInWindow
// first and refuse.
#pragma once

#include <string>

#include "log/store_result.h"

// Holds the presence of `path` until released or another log is held.
TStoreResult HoldLogPresence(const std::string& path);
void ReleaseLogPresence();

// Whether a window of any program holds `path` open.
bool IsLogOpenInWindow(const std::string& path);

// Called by the store after each change of `path`: a presence held on a file
// that another program's rewrite, or this one's, put out of the name moves
// to the file the name holds now.
void RenewLogPresence(const std::string& path);
