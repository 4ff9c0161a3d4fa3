// The changes made in place: appends, header writes, the run state.
#include "log/log_store.h"

#include <functional>

#include "log/atomic_replace.h"
#include "log/locked_log.h"
#include "log/log_format.h"
#include "log/log_header.h"
#include "log/log_presence.h"
#include "log/log_writer.h"
#include "log/store_rewrite.h"

namespace {

using TCode = TStoreResult::TCode;

bool Fits(std::string_view text) {
  return text.size() <= TLogItem::kMaxStoredText;
}

// The header with `values` written in, from the count on, synced.
TStoreResult WriteHeader(TLockedLog& log, const TLogOptions& values, std::uint32_t count,
                         std::uint32_t end) {
  const TLogOptions& disk = log.Header();
  const std::string header = log_header::Rewritten(log.HeaderBytes(), disk, values, count, end);
  return log.WriteAndSync(disk.CountPos, std::string_view(header).substr(disk.CountPos));
}

// Writes the header again with the fields `change` sets in the disk's
// values; `change` may first write into the log, and its failure leaves the
// header as it was.
TStoreResult ChangeHeader(const std::function<TStoreResult(TLockedLog&, TLogOptions&)>& change) {
  TLockedLog log;
  if (TStoreResult locked = log.Lock(LogOptions.FileName); !locked.Ok())
    return locked;
  TLogOptions values = log.Header();
  TStoreResult result = change(log, values);
  if (result.Ok())
    result = WriteHeader(log, values, values.EntryCount, values.RunningEntryPos);
  if (TStoreResult unlocked = log.Unlock(); result.Ok())
    result = unlocked;
  if (result.Ok())
    store_rewrite::AdoptOffsets(values, values.EntryCount, values.RunningEntryPos);
  return result;
}

// An append to a log with an activity parked where the record goes: the
// record cannot be written over it in place without losing it to a failure
// in between, so the log is written again with the record and the parked
// activity behind it.
TStoreResult AppendBeforeParked(TLockedLog& log, const std::string& record, std::uint32_t count,
                                std::uint32_t end) {
  const TLogOptions& disk = log.Header();
  const std::string header = log_header::Rewritten(log.HeaderBytes(), disk, disk, count, end);
  return store_rewrite::ReplaceLog(log, [&](TLogWriter& out) {
    out.WriteBytes(header);
    store_rewrite::CopyBytes(log, disk.FirstEntryPos, disk.RunningEntryPos, out);
    out.WriteBytes(record);
    out.WriteBytes(log.ParkedRecord());
  });
}

// Appends `entry`; `stopped` when it is the activity that was being timed.
TStoreResult Append(const TLogItem& entry, bool stopped) {
  if (!Fits(entry.Activity))
    return TStoreResult::Failure(TCode::TextTooLong, LogOptions.FileName,
                                 "The activity holds more than 254 characters");
  TLockedLog log;
  if (TStoreResult locked = log.Lock(LogOptions.FileName); !locked.Ok())
    return locked;
  if (!log.EntryEnd().Ok())
    return log.EntryEnd();
  const TLogOptions& disk = log.Header();
  std::string record;
  EncodeEntryRecord(record, entry.View());
  const std::uint64_t end = std::uint64_t{disk.RunningEntryPos} + record.size();
  if (disk.EntryCount == UINT32_MAX || end + log.ParkedRecord().size() > UINT32_MAX)
    return TStoreResult::Failure(TCode::TooManyEntries, LogOptions.FileName);
  const std::uint32_t count = disk.EntryCount + 1;
  const auto newEnd = static_cast<std::uint32_t>(end);

  TStoreResult result;
  if (!stopped && !log.ParkedRecord().empty()) {
    result = AppendBeforeParked(log, record, count, newEnd);
  } else {
    // A stopped activity's record goes over its parked one: until the header
    // says otherwise, the parked record read there has the same start.
    TLogOptions values = disk;
    if (stopped)
      values.Running = 0;
    result = log.WriteAndSync(disk.RunningEntryPos, record);
    if (result.Ok())
      result = WriteHeader(log, values, count, newEnd);
  }
  const TLogOptions adopted = disk;
  if (TStoreResult unlocked = log.Unlock(); result.Ok())
    result = unlocked;
  if (!result.Ok())
    return result;
  store_rewrite::AdoptOffsets(adopted, count, newEnd);
  return result;
}

}  // namespace

TStoreResult AppendLogEntry(const TLogItem& entry) {
  return Append(entry, false);
}

TStoreResult StoreStoppedActivity(const TLogItem& entry) {
  return Append(entry, true);
}

TStoreResult WriteListOptions() {
  return ChangeHeader([](TLockedLog&, TLogOptions& values) {
    values.TakeListOptions(LogOptions);
    return TStoreResult();
  });
}

TStoreResult WriteExportOptions() {
  return ChangeHeader([](TLockedLog&, TLogOptions& values) {
    values.TakeExportOptions(LogOptions);
    return TStoreResult();
  });
}

TStoreResult SaveRunState(const TLogItem& current) {
  return ChangeHeader([&](TLockedLog& log, TLogOptions& values) {
    values.Running = LogOptions.Running;
    if (values.Running != 1)
      return TStoreResult();
    if (!log.EntryEnd().Ok())
      return log.EntryEnd();
    // Only the date and start of the parked record are read back, so a text
    // too long for a record is cut rather than refused.
    TLogItem parked = current;
    if (!Fits(parked.Activity))
      parked.Activity.resize(TLogItem::kMaxStoredText);
    std::string record;
    EncodeEntryRecord(record, parked.View());
    return log.WriteAndSync(values.RunningEntryPos, record);
  });
}
