// For tests: answers for the open and save dialogs, in order, instead of a
// person. While a script exists no real file dialog opens; one with no
// answer left is cancelled.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TFileDialogScript {
 public:
  struct TRequest {
    bool Save = false;
    std::uint32_t Flags = 0;
    std::string Filter, FileName, InitialDir, DefExt;
    int FilterIndex = 1;
  };
  struct TAnswer {
    std::string Typed;
    int FilterIndex = 0;  // the file type chosen, from 1; 0 keeps the one shown
  };

  TFileDialogScript();
  ~TFileDialogScript();
  TFileDialogScript(const TFileDialogScript&) = delete;
  TFileDialogScript& operator=(const TFileDialogScript&) = delete;

  // A name typed into the dialog and confirmed. The dialog checks it as it
  // would a typed one: a name it refuses lets the next answer be tried.
  TFileDialogScript& Answer(std::string typed, int filterIndex = 0);
  TFileDialogScript& Cancel();

  // The dialogs shown so far, as they were asked for.
  const std::vector<TRequest>& Shown() const { return Requests; }

  // For the dialog: the next answer; nothing for Cancel or when none is left.
  std::optional<TAnswer> NextAnswer();
  void Record(TRequest request) { Requests.push_back(std::move(request)); }
  static TFileDialogScript* Active();

 private:
  std::vector<std::optional<TAnswer>> Answers;
  std::size_t Next = 0;
  std::vector<TRequest> Requests;
  TFileDialogScript* Previous;
};
