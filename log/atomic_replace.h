// A file replaced whole, never in place: the new content goes to a file of a
// unique name beside it, is synced and renamed over it, and the folder is
// synced. On any failure before the rename the file is as it was and the new
// one is gone.
#pragma once

#include <functional>
#include <string>

#include "log/log_writer.h"
#include "log/store_result.h"
#include "platform/core/file_calls.h"

// Writes what `write` gives into a new file and puts it in the place of
// `path`. A symbolic link stays and the file it points to is replaced; an
// existing file's permission bits are kept, and its write lock is waited for
// and held while it is replaced. A name that holds no regular file is
// refused. Failures name `path`. `locked`,
// when given, receives the new file open with its write lock held, so that
// no other writer gets between the rename and the caller; the caller holds
// the write lock of `path` then, so the new files of earlier replacements
// that were killed half way are removed too: none of them is in use.
TStoreResult ReplaceFile(const std::string& path, const std::function<void(TLogWriter&)>& write,
                         file_calls::TFile* locked = nullptr);
