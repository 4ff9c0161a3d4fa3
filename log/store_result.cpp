/*
 * Builds failures from two kinds of error number and words them for the user. The number is turned
 * into text at once, so a result stays correct when errno changes later. Message() adds that text
 * in brackets, or nothing at all when it is empty.
 */
#include "log/store_result.h"

#include <cstring>

#include "platform/core/file_calls.h"

TStoreResult TStoreResult::FromErrno(TCode code, std::string file, int errorNumber) {
  // Zero stands for no known reason; strerror(0) would put a text about success into a failure
  // message.
  return Failure(code, std::move(file), errorNumber ? std::strerror(errorNumber) : "");
}

TStoreResult TStoreResult::FromFileCall(TCode code, std::string file, int error) {
  // Tested first because a held lock overrides the caller's code: WriteFailed with kLockBusy comes
  // out as Busy, without a detail.
  if (error == file_calls::kLockBusy)
    return Failure(TCode::Busy, std::move(file));
  return Failure(code, std::move(file), file_calls::ErrorText(error));
}

std::string TStoreResult::Message() const {
  const std::string reason = Reason.empty() ? "" : " (" + Reason + ")";
  // With no default label, a compiler can warn when a new code has no sentence here.
  switch (Code) {
    case TCode::Ok:
      return {};
    case TCode::OpenFailed:
      return "The file " + FileName + " cannot be opened" + reason + ".";
    case TCode::ReadFailed:
      return "The file " + FileName + " cannot be read to its end" + reason + ".";
    case TCode::WriteFailed:
      return "The file " + FileName + " cannot be written" + reason + ".";
    case TCode::NotALog:
      return "The file " + FileName + " is not an activity log file" + reason + ".";
    case TCode::Damaged:
      return "The log file " + FileName + " is damaged" + reason + ".";
    case TCode::TextTooLong:
      return "The text is too long to be stored in " + FileName + reason + ".";
    case TCode::NoMemory:
      return "There is not enough memory to copy " + FileName + reason + ".";
    case TCode::TooManyEntries:
      return "The log file " + FileName + " is full" + reason + ".";
    case TCode::Busy:
      return "The log file " + FileName +
             " is being written by another program; nothing was changed. Please try again" +
             reason + ".";
    case TCode::Changed:
      return "The log file " + FileName +
             " was changed by another program since it was read; nothing was changed" + reason +
             ".";
  }
  return {};
}
