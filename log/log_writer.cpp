#include "log/log_writer.h"

#include <cerrno>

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

TLogWriter::TLogWriter(const std::string& path) : Path(path) {
  File = std::fopen(path.c_str(), "r+b");
  if (!File)
    Error = TStoreResult::FromErrno(TStoreResult::TCode::OpenFailed, Path, errno);
}

TLogWriter::~TLogWriter() {
  if (File)
    std::fclose(File);
}

void TLogWriter::Fail(int error_number) {
  if (Error.Ok())
    Error = TStoreResult::FromErrno(TStoreResult::TCode::WriteFailed, Path, error_number);
}

bool TLogWriter::Flush() {
  if (!Error.Ok() || !File)
    return false;
  if (!Pending.empty() && std::fwrite(Pending.data(), 1, Pending.size(), File) != Pending.size()) {
    Fail(errno);
  }
  Pending.clear();
  return Error.Ok();
}

bool TLogWriter::Seek(std::uint32_t offset) {
  if (!Flush())
    return false;
  if (std::fseek(File, static_cast<long>(offset), SEEK_SET) != 0) {
    Fail(errno);
    return false;
  }
  Pos = offset;
  return true;
}

bool TLogWriter::WriteBytes(std::string_view bytes) {
  if (!Error.Ok() || !File)
    return false;
  Pending.append(bytes);
  Pos += static_cast<std::uint32_t>(bytes.size());
  return Pending.size() < kFlushSize || Flush();
}

bool TLogWriter::Write(const TLogItem& item) {
  if (!Error.Ok() || !File)
    return false;
  const std::size_t before = Pending.size();
  EncodeEntryRecord(Pending, item);
  Pos += static_cast<std::uint32_t>(Pending.size() - before);
  return Pending.size() < kFlushSize || Flush();
}

TStoreResult TLogWriter::Close() {
  if (!File)
    return Error;
  Flush();
  // Closing writes what stdio still holds; its failure is a failed write too.
  if (std::fclose(File) != 0)
    Fail(errno);
  File = nullptr;
  return Error;
}
