#include "log/log_store.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>

#include "log/byte_coding.h"
#include "log/log_format.h"
#include "log/log_options.h"
#include "log/log_writer.h"
#include "platform/core/message_box.h"

namespace {

using TCode = TStoreResult::TCode;

// The message after the file's path.
constexpr const char* kFileErrorAfter =
    " has an invalid file identification string, it is not be an activity log file";

bool Fits(std::string_view text) {
  return text.size() <= TLogItem::kMaxStoredText;
}

// EntryCount, the two names, the delimiters and the four export switches: the
// run of the header that starts at CountPos.
void AppendExportFields(std::string& out, std::uint32_t entry_count) {
  byte_coding::PutUint32(out, entry_count);
  byte_coding::PutString(out, LogOptions.ProjectName);
  byte_coding::PutString(out, LogOptions.ProjectOwner);
  out.push_back(LogOptions.FieldDelimiter);
  out.push_back(LogOptions.RecordDelimiter);
  byte_coding::PutUint32(out, static_cast<std::uint32_t>(LogOptions.RemoveReturns));
  byte_coding::PutUint32(out, static_cast<std::uint32_t>(LogOptions.FieldHeaders));
  byte_coding::PutUint32(out, static_cast<std::uint32_t>(LogOptions.IncludeDuration));
  byte_coding::PutUint32(out, static_cast<std::uint32_t>(LogOptions.IncludeTotalDuration));
}

void AppendListOptions(std::string& out) {
  byte_coding::PutUint32(out, static_cast<std::uint32_t>(LogOptions.ShowHeaders));
  byte_coding::PutUint32(out, static_cast<std::uint32_t>(LogOptions.ShowDuration));
  byte_coding::PutUint32(out, static_cast<std::uint32_t>(LogOptions.DeleteConfirm));
}

std::string Uint32Bytes(std::uint32_t value) {
  std::string out;
  byte_coding::PutUint32(out, value);
  return out;
}

// Writes each (offset, bytes) piece in order and closes the file.
TStoreResult WritePieces(std::initializer_list<std::pair<std::uint32_t, std::string_view>> pieces) {
  TLogWriter writer(LogOptions.FileName);
  if (!writer.IsOpen())
    return writer.GetError();
  for (const auto& [offset, bytes] : pieces) {
    if (!writer.Seek(offset) || !writer.WriteBytes(bytes))
      break;
  }
  return writer.Close();
}

TStoreResult TextTooLong(std::string_view what) {
  return TStoreResult::Failure(TCode::TextTooLong, LogOptions.FileName,
                               std::string(what) + " holds more than 254 characters");
}

// A header read from the front of a file, with bounds checks.
class THeaderCursor {
 public:
  THeaderCursor(const unsigned char* data, std::size_t size) : Data(data), Size(size) {}

  bool Uint32(std::uint32_t& value) {
    if (Size - Pos < 4)
      return false;
    value = byte_coding::GetUint32(Data + Pos);
    Pos += 4;
    return true;
  }
  bool Int32(std::int32_t& value) {
    std::uint32_t raw;
    if (!Uint32(raw))
      return false;
    value = static_cast<std::int32_t>(raw);
    return true;
  }
  bool Char(char& value) {
    if (Pos >= Size)
      return false;
    value = static_cast<char>(Data[Pos++]);
    return true;
  }
  bool String(std::string& value) {
    if (Pos >= Size)
      return false;
    const unsigned char length = Data[Pos++];
    if (length == log_format::kMissingString) {
      value.clear();
      return true;
    }
    if (Size - Pos < length)
      return false;
    value.assign(reinterpret_cast<const char*>(Data + Pos), length);
    Pos += length;
    return true;
  }
  bool Skip(std::size_t n) {
    if (Size - Pos < n)
      return false;
    Pos += n;
    return true;
  }
  std::uint32_t Position() const { return static_cast<std::uint32_t>(Pos); }

 private:
  const unsigned char* Data;
  std::size_t Size;
  std::size_t Pos = 0;
};

std::uint64_t FileLength(const std::string& path) {
  std::error_code error;
  const auto length = std::filesystem::file_size(path, error);
  return error ? 0 : length;
}

}  // namespace

TStoreResult CreateLogFile() {
  if (!Fits(LogOptions.ProjectName))
    return TextTooLong("The project name");
  if (!Fits(LogOptions.ProjectOwner))
    return TextTooLong("The project owner");

  std::string header(reinterpret_cast<const char*>(log_format::kStreamHeader),
                     log_format::kStreamHeaderSize);
  header.append(log_format::kFileId);
  AppendExportFields(header, 0);
  const auto list_options_pos = static_cast<std::uint32_t>(header.size());
  AppendListOptions(header);
  const auto running_flag_pos = static_cast<std::uint32_t>(header.size());
  byte_coding::PutUint32(header, 0);  // not running
  byte_coding::PutUint32(header, 0);  // never closed
  const auto first_entry_pos = static_cast<std::uint32_t>(header.size());

  std::FILE* file = std::fopen(LogOptions.FileName.c_str(), "wb");
  if (!file)
    return TStoreResult::FromErrno(TCode::OpenFailed, LogOptions.FileName, errno);
  const bool written = std::fwrite(header.data(), 1, header.size(), file) == header.size();
  const int write_error = errno;
  if (std::fclose(file) != 0 || !written) {
    return TStoreResult::FromErrno(TCode::WriteFailed, LogOptions.FileName,
                                   written ? errno : write_error);
  }

  LogOptions.EntryCount = 0;
  LogOptions.Running = 0;
  LogOptions.CountPos = log_format::kCountPos;
  LogOptions.ListOptionsPos = list_options_pos;
  LogOptions.RunningFlagPos = running_flag_pos;
  LogOptions.FirstEntryPos = first_entry_pos;
  LogOptions.RunningEntryPos = first_entry_pos;
  return TStoreResult::Success();
}

TStoreResult CheckLogFile(const std::string& path) {
  unsigned char head[log_format::kStreamHeaderSize + log_format::kFileId.size()];
  TStoreResult result;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    result = TStoreResult::FromErrno(TCode::OpenFailed, path, errno);
  } else {
    const bool complete = std::fread(head, 1, sizeof head, file) == sizeof head;
    std::fclose(file);
    if (!complete) {
      result = TStoreResult::Failure(TCode::NotALog, path, "it is too short");
    } else if (std::memcmp(head + log_format::kStreamHeaderSize, log_format::kFileId.data(),
                           log_format::kFileId.size()) != 0) {
      result = TStoreResult::Failure(TCode::NotALog, path, "its identification string differs");
    }
  }
  if (!result.Ok()) {
    MessageBox(nullptr, "The file " + path + kFileErrorAfter, "File Error", MB_OK | MB_ICONSTOP);
  }
  return result;
}

TStoreResult ReadLogHeader() {
  const std::string& path = LogOptions.FileName;
  // The longest header: two strings of 254 bytes.
  unsigned char data[log_format::kCountPos + 4 + 2 * 255 + 2 + 4 * 4 + 3 * 4 + 2 * 4];
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file)
    return TStoreResult::FromErrno(TCode::OpenFailed, path, errno);
  const std::size_t size = std::fread(data, 1, sizeof data, file);
  const bool read_error = std::ferror(file) != 0;
  const int error_number = errno;
  std::fclose(file);
  if (read_error)
    return TStoreResult::FromErrno(TCode::ReadFailed, path, error_number);

  TLogOptions header = LogOptions;
  THeaderCursor in(data, size);
  bool ok = in.Skip(log_format::kCountPos);
  header.CountPos = in.Position();
  ok = ok && in.Uint32(header.EntryCount) && in.String(header.ProjectName) &&
       in.String(header.ProjectOwner) && in.Char(header.FieldDelimiter) &&
       in.Char(header.RecordDelimiter) && in.Int32(header.RemoveReturns) &&
       in.Int32(header.FieldHeaders) && in.Int32(header.IncludeDuration) &&
       in.Int32(header.IncludeTotalDuration);
  header.ListOptionsPos = in.Position();
  ok = ok && in.Int32(header.ShowHeaders) && in.Int32(header.ShowDuration) &&
       in.Int32(header.DeleteConfirm);
  header.RunningFlagPos = in.Position();
  ok = ok && in.Int32(header.Running) && in.Uint32(header.RunningEntryPos);
  header.FirstEntryPos = in.Position();
  if (!ok)
    return TStoreResult::Failure(TCode::ReadFailed, path, "the header is cut short");

  // A log that was never closed recorded no end of its entry area.
  if (header.RunningEntryPos == 0) {
    header.RunningEntryPos = static_cast<std::uint32_t>(FileLength(path));
  }
  LogOptions = std::move(header);
  return TStoreResult::Success();
}

TStoreResult AppendLogEntry(const TLogItem& entry) {
  if (!Fits(entry.Activity))
    return TextTooLong("The activity");
  if (LogOptions.EntryCount == UINT32_MAX) {
    return TStoreResult::Failure(TCode::TooManyEntries, LogOptions.FileName);
  }
  std::string record;
  EncodeEntryRecord(record, entry);
  const std::uint32_t count = LogOptions.EntryCount + 1;
  const std::string count_bytes = Uint32Bytes(count);
  TStoreResult result =
      WritePieces({{LogOptions.RunningEntryPos, record}, {LogOptions.CountPos, count_bytes}});
  if (!result.Ok())
    return result;
  LogOptions.EntryCount = count;
  LogOptions.RunningEntryPos += static_cast<std::uint32_t>(record.size());
  return result;
}

TStoreResult RewriteLogEntries(std::span<const std::unique_ptr<TLogItem>> entries,
                               const TStepCallback& step) {
  for (const auto& entry : entries) {
    if (!Fits(entry->Activity))
      return TextTooLong("An activity");
  }
  TLogWriter writer(LogOptions.FileName);
  if (!writer.IsOpen())
    return writer.GetError();
  writer.Seek(LogOptions.FirstEntryPos);
  std::uint32_t written = 0;
  for (const auto& entry : entries) {
    if (step)
      step(written + 1);
    if (!writer.Write(*entry))
      break;
    ++written;
  }
  const std::uint32_t end = writer.Position();
  TStoreResult result = writer.Close();
  if (result.Ok())
    LogOptions.RunningEntryPos = end;
  return result;
}

TStoreResult WriteListOptions() {
  std::string options;
  AppendListOptions(options);
  const std::string count = Uint32Bytes(LogOptions.EntryCount);
  return WritePieces({{LogOptions.CountPos, count}, {LogOptions.ListOptionsPos, options}});
}

TStoreResult WriteExportOptions() {
  if (!Fits(LogOptions.ProjectName))
    return TextTooLong("The project name");
  if (!Fits(LogOptions.ProjectOwner))
    return TextTooLong("The project owner");
  std::string fields;
  AppendExportFields(fields, LogOptions.EntryCount);
  return WritePieces({{LogOptions.CountPos, fields}});
}

TStoreResult SaveRunState(const TLogItem& current) {
  const std::string count = Uint32Bytes(LogOptions.EntryCount);
  std::string state = Uint32Bytes(static_cast<std::uint32_t>(LogOptions.Running));
  byte_coding::PutUint32(state, LogOptions.RunningEntryPos);
  if (LogOptions.Running != 1) {
    return WritePieces({{LogOptions.CountPos, count}, {LogOptions.RunningFlagPos, state}});
  }
  // Only the date and start of the parked record are read back, so a text
  // too long for a record is cut rather than refused.
  TLogItem parked = current;
  if (!Fits(parked.Activity))
    parked.Activity.resize(TLogItem::kMaxStoredText);
  std::string record;
  EncodeEntryRecord(record, parked);
  return WritePieces({{LogOptions.CountPos, count},
                      {LogOptions.RunningFlagPos, state},
                      {LogOptions.RunningEntryPos, record}});
}

TStoreResult CopyLogFile(const std::string& destination) {
  const std::string& source = LogOptions.FileName;
  std::error_code error;
  const std::uint64_t length = std::filesystem::file_size(source, error);
  if (error)
    return TStoreResult::Failure(TCode::OpenFailed, source, error.message());
  if (length < log_format::kStreamHeaderSize) {
    return TStoreResult::Failure(TCode::ReadFailed, source, "the file is too short");
  }

  std::unique_ptr<char[]> buffer(new (std::nothrow) char[length + 100]);
  if (!buffer) {
    MessageBox(nullptr, "Error Cannot Allocate Memory to Copy File", "Memory Error",
               MB_OK | MB_ICONSTOP);
    return TStoreResult::Failure(TCode::NoMemory, source);
  }

  const std::size_t body = static_cast<std::size_t>(length - log_format::kStreamHeaderSize);
  std::FILE* in = std::fopen(source.c_str(), "rb");
  if (!in)
    return TStoreResult::FromErrno(TCode::OpenFailed, source, errno);
  const bool read = std::fseek(in, log_format::kStreamHeaderSize, SEEK_SET) == 0 &&
                    std::fread(buffer.get(), 1, body, in) == body;
  std::fclose(in);
  if (!read)
    return TStoreResult::Failure(TCode::ReadFailed, source, "the file changed while read");

  // The copy replaces the destination whole, so no bytes of an older, longer
  // file stay behind it.
  std::FILE* out = std::fopen(destination.c_str(), "wb");
  if (!out)
    return TStoreResult::FromErrno(TCode::OpenFailed, destination, errno);
  bool written = std::fwrite(log_format::kStreamHeader, 1, log_format::kStreamHeaderSize, out) ==
                     log_format::kStreamHeaderSize &&
                 std::fwrite(buffer.get(), 1, body, out) == body;
  int error_number = errno;
  if (std::fclose(out) != 0 && written) {
    written = false;
    error_number = errno;
  }
  if (!written)
    return TStoreResult::FromErrno(TCode::WriteFailed, destination, error_number);
  return TStoreResult::Success();
}
