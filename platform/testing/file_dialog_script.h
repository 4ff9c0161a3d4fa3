// For tests: answers for the open and save dialogs, in order, instead of a
// person. While a script exists (it installs itself as the file dialogs'
// hook) no real file dialog opens; one with no answer left is cancelled.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/gui/open_save_dialog.h"

class TFileDialogScript {
 public:
  using TRequest = TFileDialogRequest;

  TFileDialogScript();
  ~TFileDialogScript();
  TFileDialogScript(const TFileDialogScript&) = delete;
  TFileDialogScript& operator=(const TFileDialogScript&) = delete;

  // A name typed into the dialog and confirmed. The dialog checks it as it
  // would a typed one: a name it refuses lets the next answer be tried.
  // `filterIndex` chooses the file type (from 1); 0 keeps the one shown.
  TFileDialogScript& Answer(std::string typed, int filterIndex = 0);
  TFileDialogScript& Cancel();

  // The dialogs shown so far, as they were asked for.
  const std::vector<TRequest>& Shown() const { return Requests; }

 private:
  std::optional<TFileDialogAnswer> Reply(const TRequest& request, int attempt);

  std::vector<std::optional<TFileDialogAnswer>> Answers;
  std::size_t Next = 0;
  std::vector<TRequest> Requests;
  TFileDialogHook Previous;
};
