// For tests: acting inside modal dialogs while they run.
//
//   TDialogScript script;
//   script.Then([](TDialogDriver& dialog) {
//     dialog.Type(126, "Kestravo");
//     dialog.Click(IDOK);
//   });
//   EXPECT_EQ(newDialog.Execute(), IDOK);
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/gui/dialog.h"

inline constexpr int VK_BACK = 0x08;
inline constexpr int VK_TAB = 0x09;
inline constexpr int VK_END = 0x23;
inline constexpr int VK_HOME = 0x24;
inline constexpr int VK_LEFT = 0x25;
inline constexpr int VK_UP = 0x26;
inline constexpr int VK_RIGHT = 0x27;
inline constexpr int VK_DOWN = 0x28;

// The running dialog, as a person at the keyboard and mouse sees it. Control
// ids are the template's; texts are code page 1252, typed texts UTF-8.
class TDialogDriver {
 public:
  explicit TDialogDriver(TDialog& dialog) : Running(dialog) {}

  TDialog& Dialog() const { return Running; }
  bool IsRunning() const;

  // Puts the focus into the control and types the text there, one key event
  // per character.
  void Type(int id, std::string_view utf8);
  // A key (VK_RETURN, VK_ESCAPE, VK_BACK, VK_DELETE, ...) pressed with the
  // focus where it is, or in the control when an id is given.
  void PressKey(int virtualKey, bool control = false, int id = 0);
  // Clicks the button, check box or radio button.
  void Click(int id);
  void SetFocus(int id);

  std::string GetText(int id) const;
  bool IsChecked(int id) const;
  bool IsEnabled(int id) const;
  bool HasFocus(int id) const;
  // The selected range of an edit, start and end.
  std::pair<int, int> GetSelection(int id) const;
  // The id of the control with the focus, 0 for none.
  int FocusedId() const;

  // Ends the dialog with that result, as Destroy does.
  void End(int result);

 private:
  TDialog& Running;
};

// While one exists (it installs itself as the dialogs' run hook), each modal
// dialog that runs takes the next action once it shows; a dialog without an action, or still open
// when its action returns, ends with IDCANCEL and is counted.
class TDialogScript {
 public:
  using TAction = std::function<void(TDialogDriver&)>;

  TDialogScript();
  ~TDialogScript();
  TDialogScript(const TDialogScript&) = delete;
  TDialogScript& operator=(const TDialogScript&) = delete;

  TDialogScript& Then(TAction action);

  // The captions (code page 1252) of the dialogs run so far.
  const std::vector<std::string>& Shown() const { return Captions; }
  // Dialogs ended by the script because nothing ended them.
  int LeftOpen() const { return Unended; }

 private:
  // Runs the next action inside the dialog once its modal loop has started.
  void Schedule(TDialog& dialog);

  std::vector<TAction> Actions;
  std::size_t Next = 0;
  std::vector<std::string> Captions;
  int Unended = 0;
  TDialogRunHook Previous;
};
