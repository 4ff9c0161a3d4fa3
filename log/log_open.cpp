// Opening a log, and reading its header again.
#include <cstring>

#include "log/entry_end.h"
#include "log/log_format.h"
#include "log/log_header.h"
#include "log/log_store.h"
#include "log/store_rewrite.h"
#include "platform/core/file_calls.h"
#include "platform/core/message_box.h"

namespace {

using TCode = TStoreResult::TCode;

// The message after the file's path.
constexpr const char* kFileErrorAfter =
    " has an invalid file identification string, it is not be an activity log file";

TStoreResult NotALog(const std::string& path, std::string detail) {
  MessageBox(nullptr, "The file " + path + kFileErrorAfter, "File Error", MB_OK | MB_ICONSTOP);
  return TStoreResult::Failure(TCode::NotALog, path, std::move(detail));
}

// The header of `path` into `log`, with the end of its entries checked.
TStoreResult ReadHeader(const std::string& path, TLogOptions& log, bool showNotALog) {
  file_calls::TFile file;
  if (const int error = file.Open(path, file_calls::TFile::TMode::Read))
    return TStoreResult::FromFileCall(TCode::OpenFailed, path, error);
  unsigned char data[log_header::kMaxSize];
  std::size_t got = 0;
  file_calls::TFileStatus status;
  int error = file.ReadSomeAt(0, data, sizeof data, got);
  if (!error)
    error = file.Status(status);
  if (error)
    return TStoreResult::FromFileCall(TCode::ReadFailed, path, error);

  const std::size_t idEnd = log_format::kStreamHeaderSize + log_format::kFileId.size();
  if (showNotALog) {
    if (got < idEnd)
      return NotALog(path, "it is too short");
    if (std::memcmp(data + log_format::kStreamHeaderSize, log_format::kFileId.data(),
                    log_format::kFileId.size()) != 0) {
      return NotALog(path, "its identification string differs");
    }
  }
  TLogOptions header = log;
  if (TStoreResult parsed = log_header::Parse(data, got, path, header); !parsed.Ok())
    return parsed;
  std::uint32_t end = 0;
  if (FindEntryEnd(file, path, header, status.Size, end).Ok()) {
    header.RunningEntryPos = end;
  } else if (header.RunningEntryPos == 0) {
    // Entries that cannot be read to their end, in a log that recorded no
    // end: the file's end is the best guess; no write trusts it.
    header.RunningEntryPos = static_cast<std::uint32_t>(status.Size);
  }
  header.FileName = path;
  log = std::move(header);
  return TStoreResult::Success();
}

}  // namespace

TStoreResult OpenLogFile(const std::string& path, TLogOptions& log) {
  return ReadHeader(path, log, true);
}

TStoreResult OpenCurrentLog(const std::string& path) {
  TLogOptions opened;
  TStoreResult result = ReadHeader(path, opened, true);
  if (!result.Ok())
    return result;
  opened.HaveFile = 1;
  LogOptions = std::move(opened);
  return result;
}

TStoreResult RefreshLogHeader() {
  TLogOptions read = LogOptions;
  TStoreResult result = ReadHeader(LogOptions.FileName, read, false);
  if (!result.Ok())
    return result;
  store_rewrite::AdoptOffsets(read, read.EntryCount, read.RunningEntryPos);
  return result;
}
