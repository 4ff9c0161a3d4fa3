/*
 * Turns the bytes of a log file into entry views through one large buffer, in which Begin and Pos
 * move together. Decode checks the framing at Begin without consuming it, and ReadViewSlowly
 * decides what a bad record means: a failure for a strict reader, a search for the next believable
 * record for a salvaging one. The first error ends the pass, and Fill reads nothing more after it.
 */
#include "log/log_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "log/byte_coding.h"
#include "log/log_format.h"

namespace {

// Must hold at least two of the longest records, because Plausible asks Fill for a record and
// kLongestRecord bytes behind it.
constexpr std::size_t kBufferSize = 1 << 20;
using log_format::kRecordStart;
enum class TFrame { Ok, Cut, Missing, Unreadable };

// Whether the `avail` bytes at `p` begin with a framed record; `size`
// receives its length. Cut: what there is matches, but the bytes end first.
inline TFrame Frame(const unsigned char* p, std::size_t avail, std::size_t& size) {
  if (avail > 0 && p[0] != log_format::kTagObject)
    return p[0] == log_format::kTagNull ? TFrame::Missing : TFrame::Unreadable;
  // A compare of constant length is done inline.
  if (avail >= sizeof kRecordStart ? std::memcmp(p, kRecordStart, sizeof kRecordStart) != 0
                                   : std::memcmp(p, kRecordStart, avail) != 0) {
    return TFrame::Unreadable;
  }
  // The class version at p + 11 is not checked.
  if (avail < log_format::kRecordPrefixSize + 1)
    return TFrame::Cut;
  // The length byte alone fixes where the record ends. The end mark expected at that place is the
  // check on it.
  const unsigned char lengthByte = p[log_format::kRecordPrefixSize];
  size = log_format::RecordSizeFor(lengthByte);
  if (avail < size)
    return TFrame::Cut;
  return p[size - 1] == log_format::kObjectEnd ? TFrame::Ok : TFrame::Unreadable;
}

}  // namespace

TLogReader::TLogReader(const std::string& path, std::uint32_t offset)
    : Path(path), Buffer(kBufferSize), Pos(offset) {
  File = std::fopen(path.c_str(), "rb");
  if (!File) {
    Error = TStoreResult::FromErrno(TStoreResult::TCode::OpenFailed, Path, errno);
    return;
  }
  // The stream header is consumed before the reader moves to the offset.
  unsigned char header[log_format::kStreamHeaderSize];
  // After a failure here the object still exists, but with Error set, so callers test Failed()
  // before they read.
  if (std::fread(header, 1, sizeof header, File) != sizeof header) {
    Fail(TStoreResult::TCode::Damaged, "the file is shorter than its stream header");
  } else if (std::fseek(File, static_cast<long>(offset), SEEK_SET) != 0) {
    Error = TStoreResult::FromErrno(TStoreResult::TCode::ReadFailed, Path, errno);
  }
}

TLogReader::~TLogReader() {
  Close();
}

void TLogReader::Close() {
  if (File)
    std::fclose(File);
  // Cleared so that the destructor does not close the file again after an explicit Close.
  File = nullptr;
}

void TLogReader::Salvage(std::uint32_t end) {
  Salvaging = true;
  SalvageEnd = end;
}

void TLogReader::Fail(TStoreResult::TCode code, std::string detail) {
  // The first failure is kept, as later ones may only follow from it.
  if (Error.Ok())
    Error = TStoreResult::Failure(code, Path, std::move(detail));
}

bool TLogReader::Fill(std::size_t needed) {
  if (End - Begin >= needed)
    return true;
  if (!File || !Error.Ok())
    return false;
  // The unread bytes move to the front to make room behind them. This overwrites what earlier
  // views point to, which is why a view lasts only until the next read. Pos is a file offset and
  // does not change.
  std::memmove(Buffer.data(), Buffer.data() + Begin, End - Begin);
  End -= Begin;
  Begin = 0;
  while (End < needed) {
    // Asks for all the free room rather than just `needed`, so that many records are served by one
    // read.
    const std::size_t got = std::fread(Buffer.data() + End, 1, Buffer.size() - End, File);
    if (got == 0) {
      // At the plain end of the file Error stays Ok. The caller judges from the bytes left whether
      // that is a fault.
      if (std::ferror(File))
        Error = TStoreResult::FromErrno(TStoreResult::TCode::ReadFailed, Path, errno);
      return false;
    }
    End += got;
  }
  return true;
}

TLogReader::TDecode TLogReader::Decode(TEntryView* entry, std::size_t& size) {
  // Most records lie wholly in the buffer already.
  if (End - Begin < kLongestRecord)
    Fill(kLongestRecord);
  // Near the end of the file Fill may have got less than it was asked for, so the bytes present
  // are counted anew.
  const std::size_t avail = End - Begin;
  if (avail == 0)
    return TDecode::Ends;
  switch (Frame(Buffer.data() + Begin, avail, size)) {
    case TFrame::Cut:
      return TDecode::EndsInside;
    case TFrame::Missing:
      return TDecode::Missing;
    case TFrame::Unreadable:
      return TDecode::Unreadable;
    case TFrame::Ok:
      break;
  }
  if (entry)
    ViewRecord(*entry, size);
  return TDecode::Ok;
}

bool TLogReader::Plausible() {
  std::size_t size = 0;
  if (Decode(nullptr, size) != TDecode::Ok)
    return false;
  static const std::uint32_t lastDay = TLogDate::FromDayMonthYear(31, 12, 2037).Value();
  const unsigned char* p = Buffer.data() + Begin;
  const std::uint32_t date = byte_coding::GetUint32(p + 15);
  const std::uint32_t start = byte_coding::GetUint32(p + 19);
  const std::uint32_t stop = byte_coding::GetUint32(p + 23);
  // An entry may stop in the second it starts, but not before it.
  if (date < TLogDate::kDay1901 || date > lastDay || start == 0 || stop < start)
    return false;
  // What follows must be a record too, or the end.
  Fill(size + kLongestRecord);
  // Fill may have moved the bytes, so `p` is stale from here on and addresses are taken from Begin
  // again.
  const std::size_t avail = End - Begin;
  if (avail == size)
    return true;
  std::size_t nextSize = 0;
  const TFrame next = Frame(Buffer.data() + Begin + size, avail - size, nextSize);
  // A record cut off by the end of the file still counts as a follower, since what there is of it
  // matches.
  return next == TFrame::Ok || next == TFrame::Cut;
}

bool TLogReader::SkipDamage() {
  const std::uint32_t from = Pos;
  // Steps off the bad record's first byte, or the search could find the same start again. The
  // caller has made sure that at least one byte is there.
  Consume(1);
  bool found = false;
  while (!found) {
    // Fill fails only where the file ends, so whatever is left then is too
    // short to hold a record.
    Fill(sizeof kRecordStart);
    const std::size_t avail = End - Begin;
    if (avail < sizeof kRecordStart) {
      Consume(avail);
      break;
    }
    const unsigned char* first = Buffer.data() + Begin;
    const unsigned char* hit =
        std::search(first, first + avail, std::begin(kRecordStart), std::end(kRecordStart));
    if (hit == first + avail) {
      // A record start may straddle the end of the buffer. If its first 4 bytes are the last ones
      // read, they are kept and the next Fill brings the rest.
      Consume(avail - (sizeof kRecordStart - 1));
      continue;
    }
    Consume(static_cast<std::size_t>(hit - first));
    found = Plausible();
    if (!found)
      Consume(1);
  }
  // Noted even when no record was found, so the bytes up to the end of the file are accounted for
  // too.
  SkippedBytes.push_back({from, Pos - from});
  return found;
}

std::unique_ptr<TLogItem> TLogReader::Read() {
  auto item = std::make_unique<TLogItem>(TLogDate(), TLogTime(), TLogTime(), std::string());
  if (!ReadInto(*item))
    return nullptr;
  return item;
}

bool TLogReader::ReadInto(TLogItem& item) {
  TEntryView entry;
  if (!ReadView(entry))
    return false;
  item.Date = entry.Date;
  item.StartTime = entry.StartTime;
  item.StopTime = entry.StopTime;
  // Copied, so the item outlives the buffer the view points into.
  item.Activity.assign(entry.Activity);
  return true;
}

bool TLogReader::ReadViewSlowly(TEntryView& entry) {
  using TCode = TStoreResult::TCode;
  if (Failed())
    return false;
  std::size_t size = 0;
  // Behind damage, a record at the salvage end is not an entry.
  const auto atEnd = [this] { return !SkippedBytes.empty() && Pos == SalvageEnd; };
  if (Salvaging && atEnd())
    return false;
  TDecode decoded = Decode(&entry, size);
  // A read error is not damage: with Error set nothing is skipped, and the test below ends the
  // read.
  if (decoded != TDecode::Ok && Salvaging && !Failed()) {
    // Ends is tested before SkipDamage, which needs a byte to step over, so a salvaging reader
    // stops at the end without a failure.
    if (decoded == TDecode::Ends || !SkipDamage() || atEnd())
      return false;
    // Plausible decoded the found record without an entry to fill, so it is decoded once more for
    // its values.
    decoded = Decode(&entry, size);
  }
  if (Failed())
    return false;
  if (decoded == TDecode::Ok) {
    Consume(size);
    return true;
  }
  // Only a failure spends the time to format its offset.
  const std::string at = " at offset " + std::to_string(Pos);
  switch (decoded) {
    case TDecode::Ends:
      Fail(TCode::Damaged, "the file ends" + at);
      break;
    case TDecode::EndsInside:
      Fail(TCode::Damaged, "the file ends inside the record" + at);
      break;
    case TDecode::Missing:
      Fail(TCode::Damaged, "a missing entry" + at);
      break;
    default:
      Fail(TCode::Damaged, "an unreadable record" + at);
      break;
  }
  return false;
}
