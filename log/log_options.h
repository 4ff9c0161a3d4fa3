// The open log's header values, its recorded file offsets and the program's
// run-time flags, in the one record every window reads and writes.
#pragma once

#include <cstdint>
#include <string>

struct TLogOptions {
  char FieldDelimiter = ',';
  char RecordDelimiter = '\n';
  std::int32_t RemoveReturns = 0;
  std::int32_t FieldHeaders = 1;
  std::int32_t IncludeDuration = 1;
  std::int32_t IncludeTotalDuration = 1;
  std::int32_t ShowDuration = 1;
  std::int32_t ShowHeaders = 1;
  std::int32_t DeleteConfirm = 1;
  std::int32_t Running = 0;
  std::int32_t HaveFile = 0;        // not in the file
  std::int32_t ListWindowOpen = 0;  // not in the file
  std::uint32_t EntryCount = 0;
  std::string ProjectName;   // code page 1252
  std::string ProjectOwner;  // code page 1252
  std::string FileName;      // native path; not in the file
  // End of the entry area: where the next entry, or the parked running
  // activity, is written.
  std::uint32_t RunningEntryPos = 0;
  std::uint32_t CountPos = 0;        // not in the file
  std::uint32_t FirstEntryPos = 0;   // not in the file
  std::uint32_t RunningFlagPos = 0;  // not in the file
  std::uint32_t ListOptionsPos = 0;  // not in the file

  // The program's start values of the fields the main window sets.
  void SetStartValues();
  // The options of a new log: delimiters, switches and list options.
  void SetNewLogDefaults();
  // The two delimiters and the four export switches of `from`.
  void TakeExportOptions(const TLogOptions& from);
  // The three list options of `from`.
  void TakeListOptions(const TLogOptions& from);
};

extern TLogOptions LogOptions;
