#include "log/log_reader.h"

#include <cerrno>
#include <cstring>

#include "log/byte_coding.h"
#include "log/log_format.h"

namespace {

constexpr std::size_t kBufferSize = 1 << 18;
// The longest record: a text of 254 bytes.
constexpr std::size_t kLongestRecord = log_format::RecordSize(254);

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
  File = nullptr;
}

void TLogReader::Fail(TStoreResult::TCode code, std::string detail) {
  if (Error.Ok())
    Error = TStoreResult::Failure(code, Path, std::move(detail));
}

bool TLogReader::Fill(std::size_t needed) {
  if (End - Begin >= needed)
    return true;
  if (!File)
    return false;
  std::memmove(Buffer.data(), Buffer.data() + Begin, End - Begin);
  End -= Begin;
  Begin = 0;
  while (End < needed) {
    const std::size_t got = std::fread(Buffer.data() + End, 1, Buffer.size() - End, File);
    if (got == 0)
      return false;
    End += got;
  }
  return true;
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
  item.Activity.assign(entry.Activity);
  return true;
}

bool TLogReader::ReadView(TEntryView& entry) {
  using TCode = TStoreResult::TCode;
  if (Failed())
    return false;
  // Only a failure spends the time to format its offset.
  const auto at = [this] { return " at offset " + std::to_string(Pos); };
  // One fill for the longest record; near the end of the file what there is.
  Fill(kLongestRecord);
  const std::size_t held = End - Begin;
  if (held < 1) {
    Fail(TCode::Damaged, "the file ends" + at());
    return false;
  }
  const unsigned char* p = Buffer.data() + Begin;
  const unsigned char tag = p[0];
  if (tag != log_format::kTagObject) {
    Fail(TCode::Damaged,
         (tag == log_format::kTagNull ? "a missing entry" : "an unreadable record") + at());
    return false;
  }
  // The prefix and the text's length byte.
  if (held < log_format::kRecordPrefixSize + 1) {
    Fail(TCode::Damaged, "the file ends inside the record" + at());
    return false;
  }
  if (p[1] != log_format::kObjectBegin || p[2] != TLogItem::kClassName.size() ||
      std::memcmp(p + 3, TLogItem::kClassName.data(), TLogItem::kClassName.size()) != 0) {
    Fail(TCode::Damaged, "an unreadable record" + at());
    return false;
  }
  // The class version at p + 11 is not checked.
  const std::uint32_t date = byte_coding::GetUint32(p + 15);
  const std::uint32_t start = byte_coding::GetUint32(p + 19);
  const std::uint32_t stop = byte_coding::GetUint32(p + 23);
  const unsigned char length_byte = p[log_format::kRecordPrefixSize];
  const std::size_t text_length = length_byte == log_format::kMissingString ? 0 : length_byte;
  const std::size_t size = log_format::RecordSize(text_length);
  if (held < size) {
    Fail(TCode::Damaged, "the file ends inside the record" + at());
    return false;
  }
  if (p[size - 1] != log_format::kObjectEnd) {
    Fail(TCode::Damaged, "an unreadable record" + at());
    return false;
  }
  entry.Date = TLogDate(date);
  entry.StartTime = TLogTime(start);
  entry.StopTime = TLogTime(stop);
  entry.Activity = std::string_view(
      reinterpret_cast<const char*>(p) + log_format::kRecordPrefixSize + 1, text_length);
  Begin += size;
  Pos += static_cast<std::uint32_t>(size);
  return true;
}
