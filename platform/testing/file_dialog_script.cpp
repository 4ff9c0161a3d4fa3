/*
 * Feeds scripted answers to the file dialogs through their hook. The constructor installs the hook
 * and keeps the earlier one, which the destructor puts back, so nested scripts must end in reverse
 * order.
 */
#include "platform/testing/file_dialog_script.h"

#include <utility>

TFileDialogScript::TFileDialogScript()
    : Previous(SetFileDialogHook(
          [this](const TRequest& request, int attempt) { return Reply(request, attempt); })) {}

TFileDialogScript::~TFileDialogScript() {
  SetFileDialogHook(std::move(Previous));
}

TFileDialogScript& TFileDialogScript::Answer(std::string typed, int filterIndex) {
  Answers.emplace_back(TFileDialogAnswer{std::move(typed), filterIndex});
  return *this;
}

TFileDialogScript& TFileDialogScript::Cancel() {
  Answers.emplace_back(std::nullopt);
  return *this;
}

std::optional<TFileDialogAnswer> TFileDialogScript::Reply(const TRequest& request, int attempt) {
  // Later attempts belong to the same dialog, so its request is recorded once.
  if (attempt == 0)
    Requests.push_back(request);
  if (Next >= Answers.size())
    return std::nullopt;
  return Answers[Next++];
}
