#include "log/log_writer.h"

#include "log/byte_coding.h"
#include "log/log_format.h"

namespace {

constexpr std::size_t kFlushSize = 1 << 16;

}  // namespace

void EncodeEntryRecord(std::string& out, const TLogItem& item) {
  out.push_back(static_cast<char>(log_format::kTagObject));
  out.push_back(log_format::kObjectBegin);
  byte_coding::PutString(out, TLogItem::kClassName);
  byte_coding::PutUint32(out, TLogItem::kClassVersion);
  byte_coding::PutUint32(out, item.Date.Value());
  byte_coding::PutUint32(out, item.StartTime.Value());
  byte_coding::PutUint32(out, item.StopTime.Value());
  byte_coding::PutString(out, item.Activity);
  out.push_back(log_format::kObjectEnd);
}

TLogWriter::TLogWriter(file_calls::TFile& file, std::string path)
    : File(file), Path(std::move(path)) {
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

bool TLogWriter::Write(const TLogItem& item) {
  if (!Error.Ok())
    return false;
  EncodeEntryRecord(Pending, item);
  return Pending.size() < kFlushSize || Flush();
}

TStoreResult TLogWriter::Finish() {
  Flush();
  return Error;
}
