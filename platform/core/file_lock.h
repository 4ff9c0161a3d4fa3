// Advisory locks on a log, shared by every program that follows them.
//
// Two kinds, on two distinct byte ranges past any data, so that neither
// stands in the other's way:
//  - the write lock, exclusive, held by whoever changes the file for as long
//    as the change takes;
//  - the presence lock, shared, held by a window for as long as it has the
//    log open, so that another program can ask whether a window holds it
//    (IsOpenInWindow) before it changes what the window keeps in memory.
// A lock belongs to the open file, not to the process: closing some other
// handle of the same file keeps it, and two handles of one process exclude
// each other as two processes do.
#pragma once

#include <chrono>
#include <string>

#include "platform/core/file_calls.h"

namespace file_calls {

// Long enough for a busy writer to finish a few synced changes on a loaded
// machine: a shorter wait turned away writers that were merely queued behind
// others.
inline constexpr std::chrono::milliseconds kLockWait{10000};

// Opens `path` for reading and writing with the write lock held, waiting up
// to `wait` for another holder to let go (kLockBusy after that). A file that
// was replaced under the name while waiting is let go of, and the file the
// name now holds is locked instead.
int OpenLockedForWriting(const std::string& path, TFile& file,
                         std::chrono::milliseconds wait = kLockWait);

// Takes the write lock on a file nobody else can know yet (a new file under a
// unique name), so that it is held already when the file takes a log's name.
int LockNewFile(TFile& file);

// Opens `path` and holds the presence lock on it until `file` is closed.
int HoldPresence(const std::string& path, TFile& file);

// Whether a window holds the presence lock of the log at `path`. A file that
// cannot be opened is held by nobody.
bool IsOpenInWindow(const std::string& path);

}  // namespace file_calls
