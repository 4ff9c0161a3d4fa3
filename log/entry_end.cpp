/*
 * Decides where the records of a log stop and fetches the raw bytes of a single record.
 * FindEntryEnd first tests the header's stored end with cheap arithmetic and one read of the bytes
 * before it; only when that fails does it walk the entries from the first. The header must already
 * be filled in, as its positions and count steer both ways.
 */
#include "log/entry_end.h"

#include <cstring>
#include <vector>

#include "log/log_format.h"
#include "log/log_item.h"
#include "log/log_reader.h"

namespace {

constexpr std::size_t kSmallestRecord = log_format::RecordSize(0);
constexpr std::size_t kLargestRecord = log_format::RecordSize(TLogItem::kMaxStoredText);

bool IsRecordStart(const unsigned char* p) {
  return std::memcmp(p, log_format::kRecordStart, sizeof log_format::kRecordStart) == 0;
}

// Whether a whole record ends at `end`: some text length L puts a record's
// start, and its length byte saying L, at the right distance before it.
bool RecordEndsAt(const file_calls::TFile& file, std::uint32_t first, std::uint32_t end) {
  // One read of at most the largest record covers every possible length, and never reaches back
  // before the first entry.
  const std::size_t span = std::min<std::size_t>(kLargestRecord, end - first);
  std::vector<unsigned char> tail(span);
  if (file.ReadAt(end - span, tail.data(), span) != 0)
    return false;
  if (tail[span - 1] != static_cast<unsigned char>(log_format::kObjectEnd))
    return false;
  // The length is not known from the end, so each is tried: for 5, the start mark must lie
  // RecordSize(5) bytes before the end and the length byte there must say 5.
  for (std::size_t length = 0; length <= TLogItem::kMaxStoredText; ++length) {
    const std::size_t size = log_format::RecordSize(length);
    if (size > span)
      break;
    const unsigned char* record = tail.data() + span - size;
    const unsigned char lengthByte = record[log_format::kRecordPrefixSize];
    // A record without text may carry either a zero length or the missing-string mark.
    const bool lengthFits =
        lengthByte == length || (length == 0 && lengthByte == log_format::kMissingString);
    if (lengthFits && IsRecordStart(record))
      return true;
  }
  return false;
}

// The values are widened to 64 bits so that the count times a record size cannot wrap.
bool Plausible(const file_calls::TFile& file, const TLogOptions& header, std::uint64_t size) {
  const std::uint64_t first = header.FirstEntryPos;
  const std::uint64_t end = header.RunningEntryPos;
  const std::uint64_t count = header.EntryCount;
  if (end < first || end > size)
    return false;
  // Without entries the end must be the first position. Returning here also keeps RecordEndsAt
  // from an empty span, whose last byte it would read.
  if (count == 0)
    return end == first;
  if (end - first < count * kSmallestRecord || end - first > count * kLargestRecord)
    return false;
  return RecordEndsAt(file, header.FirstEntryPos, header.RunningEntryPos);
}

}  // namespace

TStoreResult FindEntryEnd(const file_calls::TFile& file, const std::string& path,
                          const TLogOptions& header, std::uint64_t size, std::uint32_t& end) {
  if (Plausible(file, header, size)) {
    end = header.RunningEntryPos;
    return TStoreResult::Success();
  }
  TLogReader reader(path, header.FirstEntryPos);
  TLogItem entry{TLogDate(), TLogTime(), TLogTime(), std::string()};
  // Counts from 1 because the number goes into the message, as in "entry 3 of 7".
  for (std::uint32_t i = 1; i <= header.EntryCount; ++i) {
    if (!reader.ReadInto(entry)) {
      const TStoreResult& error = reader.GetError();
      return TStoreResult::Failure(TStoreResult::TCode::Damaged, path,
                                   "entry " + std::to_string(i) + " of " +
                                       std::to_string(header.EntryCount) +
                                       " cannot be read: " + error.Detail());
    }
  }
  end = reader.Position();
  return TStoreResult::Success();
}

// A result of 0 with an empty `record` means that no whole record is there; only a failed read
// gives another value.
int RecordBytesAt(const file_calls::TFile& file, std::uint32_t offset, std::uint64_t size,
                  std::string& record) {
  record.clear();
  // Room for the fixed prefix and the length byte, which together tell the full size.
  unsigned char prefix[log_format::kRecordPrefixSize + 1];
  if (offset + sizeof prefix > size)
    return 0;
  if (const int error = file.ReadAt(offset, prefix, sizeof prefix))
    return error;
  if (!IsRecordStart(prefix))
    return 0;
  const unsigned char lengthByte = prefix[log_format::kRecordPrefixSize];
  const std::size_t recordSize = log_format::RecordSizeFor(lengthByte);
  if (offset + recordSize > size)
    return 0;
  record.resize(recordSize);
  if (const int error = file.ReadAt(offset, record.data(), recordSize)) {
    record.clear();
    return error;
  }
  if (record.back() != log_format::kObjectEnd)
    record.clear();
  return 0;
}
