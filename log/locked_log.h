// A log opened for a change: its write lock held, its header read again from
// the disk and the end of its entries checked. Every change of a log goes
// through one, so that one writer works at a time and each works on what is
// really in the file, whoever wrote it.
//
// A second TLockedLog of the same path while one is held (a pass that reads
// under the lock, then rewrites) shares the first one's lock and file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "log/log_options.h"
#include "log/store_result.h"
#include "platform/core/file_calls.h"

class TLockedLog {
 public:
  TLockedLog() = default;
  ~TLockedLog();
  TLockedLog(const TLockedLog&) = delete;
  TLockedLog& operator=(const TLockedLog&) = delete;

  // Opens and locks `path` (waiting a short while for another writer), then
  // reads its header. Fails when the file is not a log or its header is cut
  // short; an end of the entries that cannot be found is told by EntryEnd.
  TStoreResult Lock(const std::string& path);

  const std::string& Path() const { return Name; }
  file_calls::TFile& File();
  // The header on the disk now; RunningEntryPos is the checked end of the
  // entries when it could be found, the stored one otherwise. The run-time
  // fields are LogOptions'.
  const TLogOptions& Header() const { return Disk; }
  // The header's bytes, offset 0 to FirstEntryPos.
  const std::string& HeaderBytes() const { return RawHeader; }
  std::uint64_t Size() const { return Length; }
  // The record parked behind the entries when the header says an activity is
  // being timed and one can be read there; otherwise empty.
  const std::string& ParkedRecord() const { return Parked; }

  // Success when the end of the entries was found; otherwise why not. Nothing
  // is written at the end before this is asked.
  const TStoreResult& EntryEnd() const { return EndFound; }

  // Writes at `offset`, then syncs; failures name the log.
  TStoreResult WriteAndSync(std::uint64_t offset, std::string_view bytes);

  // After the log was replaced by `replacement` (locked, under the log's
  // name now): hold that instead. Says whether closing the old file failed.
  TStoreResult Adopt(file_calls::TFile replacement);

  // Lets go of the lock; the result says whether closing the file failed.
  TStoreResult Unlock();

 private:
  TStoreResult ReadHeader();

  std::string Name;
  file_calls::TFile Handle;
  TLockedLog* Outer = nullptr;  // the one whose lock is shared
  TLockedLog* Previous = nullptr;
  bool Held = false;
  TLogOptions Disk;
  std::string RawHeader;
  std::string Parked;
  TStoreResult EndFound;
  std::uint64_t Length = 0;
};
