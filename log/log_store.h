// The operations through which the program reads and changes a log file.
//
// Each one works on `LogOptions` and the file named by its FileName, opens the
// file, does one job at recorded offsets and closes it. Each returns what
// failed, and changes `LogOptions` only when the file was changed as asked.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "log/log_item.h"
#include "log/store_result.h"

// Called before each entry is handled with the number handled so far plus one.
using TStepCallback = std::function<void(std::uint32_t)>;

// Creates the file (replacing one of that name) with the header of LogOptions:
// ProjectName, ProjectOwner, the option defaults, EntryCount 0.
TStoreResult CreateLogFile();

// Whether `path` holds a log's identification string. Shows the "File Error"
// box when it does not.
TStoreResult CheckLogFile(const std::string& path);

// Reads the whole header of FileName into LogOptions and records its offsets.
TStoreResult ReadLogHeader();

// Stores `entry` after the last entry and raises EntryCount. The record is
// written before the count, so a failure in between leaves the old log.
TStoreResult AppendLogEntry(const TLogItem& entry);

// Writes `entries` in order from FirstEntryPos on and moves the end of the
// entry area behind them. EntryCount is not written here.
TStoreResult RewriteLogEntries(std::span<const std::unique_ptr<TLogItem>> entries,
                               const TStepCallback& step = {});

// Writes EntryCount and the three list options.
TStoreResult WriteListOptions();

// Writes EntryCount, the two names and the six export options.
TStoreResult WriteExportOptions();

// Writes EntryCount, the running flag and the end of the entry area, and
// parks `current` behind the entries while an activity is being timed.
TStoreResult SaveRunState(const TLogItem& current);

// Copies the open log byte for byte to `destination`. Shows the "Memory Error"
// box when the copy cannot be buffered.
TStoreResult CopyLogFile(const std::string& destination);
