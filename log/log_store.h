// The operations through which the program reads and changes a log file.
//
// Each change works on the file named by LogOptions.FileName: it takes the
// log's write lock (waiting a short while for another writer), reads the
// header again from the disk, so that it works on the entries really there
// whoever wrote them, does its one job and syncs it. An append and a header
// write change the file in place in an order that leaves the old log or the
// new one at every step; a rewrite makes a new file and renames it over the
// log. Each returns what failed, and changes LogOptions only when the file
// was changed as asked; then EntryCount and the offsets are the file's.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "log/log_entries.h"
#include "log/log_item.h"
#include "log/log_options.h"
#include "log/store_result.h"

// Called before an entry is handled with the number handled so far plus one:
// before each entry of a short log, and of a long one as TPassSteps says.
using TStepCallback = std::function<void(std::uint32_t)>;

// Which state of which file a copy of the entries in memory was read from.
struct TLogVersion {
  std::uint64_t Device = 0;
  std::uint64_t Inode = 0;
  std::uint32_t EntryCount = 0;
  std::uint32_t EntriesEnd = 0;
  bool operator==(const TLogVersion&) const = default;
};

// Creates the log `path`, replacing a file of that name, for `project` and
// `owner` with the option defaults and no entries. Then LogOptions describes
// it (its run-time fields kept) and HaveFile is set.
TStoreResult CreateLogFile(const std::string& path, std::string project, std::string owner);

// Opens the log at `path`: it must be a regular file (a FIFO, device or
// folder is refused without waiting), hold a log's identification string
// (otherwise the "File Error" box is shown) and a whole header. On success
// `log` takes the header, its offsets, the checked end of the entries and
// FileName; its run-time fields stay.
TStoreResult OpenLogFile(const std::string& path, TLogOptions& log);

// Makes the log at `path` the open log: LogOptions takes what OpenLogFile
// reads, the fields the file does not hold at their start values, and
// HaveFile set. On failure LogOptions stays as it was.
TStoreResult OpenCurrentLog(const std::string& path);

// Reads the open log's count and offsets again into LogOptions, which other
// programs change by adding entries; the options and the running flag are
// the program's, and stay.
TStoreResult RefreshLogHeader();

// Stores `entry` after the last entry in the file and raises the count. The
// record is synced before the count and the end of the entries are written,
// together; a parked running activity stays parked behind the entries.
TStoreResult AppendLogEntry(const TLogItem& entry);

// Stores `entry`, the activity that was being timed, as AppendLogEntry does,
// and records in the same header write that no activity is timed any more:
// a parked activity is this one, and is not kept.
TStoreResult StoreStoppedActivity(const TLogItem& entry);

// Replaces the entries of the log with `entries`, in order, in a new file
// renamed over the log; the count and the end are theirs, a parked activity
// stays. With `version` the rewrite is refused (Changed) unless the log is
// still the one `version` describes, and `version` then describes the new.
TStoreResult RewriteLogEntries(const TLogEntries& entries, const TStepCallback& step = {},
                               TLogVersion* version = nullptr);

// The version of the open log whose EntryCount entries end at `entriesEnd`.
TStoreResult ReadLogVersion(std::uint32_t entriesEnd, TLogVersion& version);

// Writes the three list options.
TStoreResult WriteListOptions();

// Writes the two delimiters and the four export switches.
TStoreResult WriteExportOptions();

// Writes the running flag, and parks `current` behind the entries while an
// activity is being timed.
TStoreResult SaveRunState(const TLogItem& current);

// Copies the open log byte for byte to `destination`, replacing it whole.
// Shows the "Memory Error" box when the copy cannot be buffered.
TStoreResult CopyLogFile(const std::string& destination);
