/*
 * Gathers encoded records and raw bytes in Pending and hands them to the file in blocks, each
 * written at offset Written. The first failure is kept in Error, and from then on writes return
 * false and add nothing. A true result may only mean that the bytes are buffered, so a caller has
 * to end with Finish() to learn whether they all reached the file.
 */
#include "log/log_writer.h"

#include "log/byte_coding.h"
#include "log/log_format.h"

namespace {

constexpr std::size_t kFlushSize = 1 << 16;

}  // namespace

void EncodeEntryRecord(std::string& out, const TEntryView& entry) {
  // The bytes before the text, made in place and added at once.
  char prefix[log_format::kRecordPrefixSize + 1];
  prefix[0] = static_cast<char>(log_format::kTagObject);
  prefix[1] = log_format::kObjectBegin;
  prefix[2] = static_cast<char>(TLogItem::kClassName.size());
  TLogItem::kClassName.copy(prefix + 3, TLogItem::kClassName.size());
  // The fixed offsets from here on need a class name of eight characters: 3 + 8 = 11, then four
  // bytes for each number.
  byte_coding::SetUint32(prefix + 11, TLogItem::kClassVersion);
  byte_coding::SetUint32(prefix + 15, entry.Date.Value());
  byte_coding::SetUint32(prefix + 19, entry.StartTime.Value());
  byte_coding::SetUint32(prefix + 23, entry.StopTime.Value());
  prefix[log_format::kRecordPrefixSize] =
      static_cast<char>(static_cast<unsigned char>(entry.Activity.size()));
  out.append(prefix, sizeof prefix);
  out.append(entry.Activity);
  out.push_back(log_format::kObjectEnd);
}

TLogWriter::TLogWriter(file_calls::TFile& file, std::string path)
    : File(file), Path(std::move(path)) {
  // The spare bytes take the record that crosses the flush size, so the buffer need not grow for
  // it.
  Pending.reserve(kFlushSize + 512);
}

bool TLogWriter::Flush() {
  if (!Error.Ok())
    return false;
  if (!Pending.empty()) {
    if (const int error = File.WriteAt(Written, Pending)) {
      Error = TStoreResult::FromFileCall(TStoreResult::TCode::WriteFailed, Path, error);
      return false;
    }
    Written += Pending.size();
    Pending.clear();
  }
  return true;
}

bool TLogWriter::WriteBytes(std::string_view bytes) {
  if (!Error.Ok())
    return false;
  Pending.append(bytes);
  return Pending.size() < kFlushSize || Flush();
}

bool TLogWriter::Write(const TEntryView& entry) {
  if (!Error.Ok())
    return false;
  EncodeEntryRecord(Pending, entry);
  return Pending.size() < kFlushSize || Flush();
}

TStoreResult TLogWriter::Finish() {
  Flush();
  return Error;
}
