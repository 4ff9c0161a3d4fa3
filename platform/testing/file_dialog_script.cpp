#include "platform/testing/file_dialog_script.h"

#include <utility>

TFileDialogScript::TFileDialogScript()
    : Previous(SetFileDialogHook(
          [this](const TRequest& request, int attempt) { return Reply(request, attempt); })) {}

TFileDialogScript::~TFileDialogScript() {
  SetFileDialogHook(std::move(Previous));
}

TFileDialogScript& TFileDialogScript::Answer(std::string typed) {
  Answers.emplace_back(std::move(typed));
  return *this;
}

TFileDialogScript& TFileDialogScript::Cancel() {
  Answers.emplace_back(std::nullopt);
  return *this;
}

std::optional<std::string> TFileDialogScript::Reply(const TRequest& request, int attempt) {
  if (attempt == 0)
    Requests.push_back(request);
  if (Next >= Answers.size())
    return std::nullopt;
  return Answers[Next++];
}
