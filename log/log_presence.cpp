#include "log/log_presence.h"

#include "platform/core/file_lock.h"

namespace {

struct TPresence {
  std::string Path;
  file_calls::TFile File;
};

TPresence& Held() {
  static TPresence presence;
  return presence;
}

}  // namespace

TStoreResult HoldLogPresence(const std::string& path) {
  // The new hold is taken before the old one goes, so that a log held again
  // after it was replaced is never seen unheld.
  file_calls::TFile file;
  if (const int error = file_calls::HoldPresence(path, file))
    return TStoreResult::FromFileCall(TStoreResult::TCode::OpenFailed, path, error);
  TPresence& presence = Held();
  presence.File = std::move(file);
  presence.Path = path;
  return TStoreResult::Success();
}

void ReleaseLogPresence() {
  Held().File.Close();
  Held().Path.clear();
}

bool IsLogOpenInWindow(const std::string& path) {
  return file_calls::IsOpenInWindow(path);
}

void RenewLogPresence(const std::string& path) {
  TPresence& presence = Held();
  if (presence.Path.empty() || presence.Path != path)
    return;
  file_calls::TFileStatus held, named;
  if (presence.File.Status(held) == 0 && file_calls::PathStatus(path, named) == 0 &&
      held.SameFile(named)) {
    return;
  }
  HoldLogPresence(path);
}
