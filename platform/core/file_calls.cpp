// What the file calls share on every system: the fault hook and the texts.
#include <cstring>
#include <utility>

#include "platform/core/file_calls.h"
#include "platform/core/file_fault.h"

namespace file_calls {

namespace {

TFaultHook& Hook() {
  static TFaultHook hook;
  return hook;
}

}  // namespace

TFaultHook SetFaultHook(TFaultHook hook) {
  return std::exchange(Hook(), std::move(hook));
}

int InjectedFault(TCall call) {
  // With no hook set, the answer is 0 and the call goes ahead.
  const TFaultHook& hook = Hook();
  return hook ? hook(call) : 0;
}

std::string ErrorText(int error) {
  switch (error) {
    case 0:
      return {};
    case kNotRegularFile:
      return "it is not a regular file";
    case kLockBusy:
      return "another program is writing it";
    case kShortRead:
      return "the file ends too soon";
    default:
      return std::strerror(error);
  }
}

// The source is left without a handle, so that its destructor does not close the one taken over.
TFile::TFile(TFile&& other) noexcept : Handle(std::exchange(other.Handle, kNoHandle)) {}

TFile& TFile::operator=(TFile&& other) noexcept {
  // Without this test, moving a file onto itself would close it.
  if (this != &other) {
    Close();
    Handle = std::exchange(other.Handle, kNoHandle);
  }
  return *this;
}

TFile::~TFile() {
  // What closing reports is lost here; a caller who needs it calls Close() first.
  Close();
}

bool TFile::IsOpen() const {
  return Handle != kNoHandle;
}

int TFile::ReadAt(std::uint64_t offset, void* data, std::size_t size) const {
  std::size_t got = 0;
  if (const int error = ReadSomeAt(offset, data, size, got))
    return error;
  // ReadSomeAt does not treat the end of the file as an error, so the count decides: 10 bytes
  // asked for at offset 95 of a 100-byte file give 5 and kShortRead.
  return got == size ? 0 : kShortRead;
}

}  // namespace file_calls
