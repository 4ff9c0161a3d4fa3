// The outcome of a store operation: success, or what failed and on which file.
#pragma once

#include <string>

class TStoreResult {
 public:
  enum class TCode {
    Ok,
    OpenFailed,      // the file could not be opened
    ReadFailed,      // reading stopped early: the file is shorter than its header says
    WriteFailed,     // a write, or closing after writes, failed
    NotALog,         // the identification string is missing or wrong
    Damaged,         // an entry record cannot be read
    TextTooLong,     // a string does not fit its length byte
    NoMemory,        // the buffer of a copy cannot be had
    TooManyEntries,  // the log holds as many entries as its count can say
    Busy,            // another program held the log's write lock too long
    Changed          // another program changed the log since it was read
  };

  TStoreResult() = default;
  static TStoreResult Success() { return {}; }
  static TStoreResult Failure(TCode code, std::string file, std::string detail = {}) {
    return TStoreResult(code, std::move(file), std::move(detail));
  }
  // A failure of a system call, with the system's reason for errno.
  static TStoreResult FromErrno(TCode code, std::string file, int errorNumber);
  // A failure of a file call (platform/core/file_calls.h): a held lock
  // becomes Busy, any other reason `code` with the reason's text.
  static TStoreResult FromFileCall(TCode code, std::string file, int error);

  bool Ok() const { return Code == TCode::Ok; }
  explicit operator bool() const { return Ok(); }
  TCode GetCode() const { return Code; }
  const std::string& File() const { return FileName; }
  const std::string& Detail() const { return Reason; }

  // One sentence for the user, naming the file and what could not be done.
  std::string Message() const;

 private:
  TStoreResult(TCode code, std::string file, std::string detail)
      : Code(code), FileName(std::move(file)), Reason(std::move(detail)) {}

  TCode Code = TCode::Ok;
  std::string FileName;
  std::string Reason;
};
