// Dialog templates made in code for the tests, shaped like the program's.
#pragma once

#include "platform/resources/resource.h"

// Builds one control. The default style is WS_TABSTOP alone, so a caller that passes a style of
// its own must include WS_TABSTOP again to keep the control in the Tab order.
inline TControlTemplate Control(int id, TControlKind kind, std::string text, TResourceRect rect,
                                std::uint32_t style = WS_TABSTOP) {
  TControlTemplate control;
  control.Id = id;
  control.Kind = kind;
  control.Text = std::move(text);
  control.Rect = rect;
  control.Style = style;
  return control;
}

// Gives the dialogs made here the same font and frame style, so their dialog units convert to
// pixels on the same base. The controls keep the order of the list, and that order decides where
// Tab goes next.
inline TDialogTemplate Dialog(int id, std::string caption, TResourceRect rect,
                              std::vector<TControlTemplate> controls) {
  TDialogTemplate dialog;
  dialog.Id = id;
  dialog.Caption = std::move(caption);
  dialog.FontName = "MS Sans Serif";
  dialog.FontPointSize = 8;
  dialog.Rect = rect;
  dialog.Style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
  dialog.Controls = std::move(controls);
  return dialog;
}

// Two edits, OK, Cancel and Help, as the new log dialog has them.
inline TDialogTemplate TwoEditDialog() {
  using K = TControlKind;
  // Rectangles are left, top, width and height in dialog units. Tab goes from 126 to 127 and then
  // to 1, as listed; the label at the end has no WS_TABSTOP.
  return Dialog(
      1502, "New Activity Log", {6, 15, 255, 63},
      {Control(126, K::Edit, "", {68, 24, 118, 12}, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL),
       Control(127, K::Edit, "", {68, 42, 118, 12}, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL),
       Control(1, K::DefPushButton, "OK", {192, 5, 50, 14}),
       Control(2, K::PushButton, "Cancel", {192, 23, 50, 14}),
       Control(998, K::PushButton, "Help", {192, 41, 50, 14}),
       Control(-1, K::Static, "Project Name", {6, 26, 60, 8}, SS_RIGHT)});
}

// A multi-line edit that leaves Enter to the dialog, and transferring statics.
inline TDialogTemplate StopLikeDialog() {
  using K = TControlKind;
  // The edit comes first and so gets the focus, and it has no ES_WANTRETURN, which is why Enter
  // goes to the default button. OK is the default through its style, not through its kind. The
  // statics stand in the order 130, 119, while the record has them the other way round: the
  // transfer follows the order in which the control objects are made, not this list.
  return Dialog(1503, "Activity Stopped", {45, 120, 199, 165},
                {Control(125, K::Edit, "", {7, 91, 186, 48},
                         ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP),
                 Control(1, K::PushButton, "&OK", {14, 146, 50, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP),
                 Control(2, K::PushButton, "&Cancel", {74, 146, 50, 14}),
                 Control(121, K::PushButton, "Contin&ue", {122, 50, 50, 14}),
                 Control(130, K::Static, "", {50, 34, 46, 8}, SS_LEFT),
                 Control(119, K::Static, "", {50, 14, 44, 8}, SS_LEFT)});
}

// Two radio groups with an edit each, and a check box.
inline TDialogTemplate RadioDialog() {
  using K = TControlKind;
  // WS_GROUP opens a group that runs up to the next control with that style. So 102 and 103 belong
  // together, and 108 starts anew; without the style on 108, checking 103 could clear it. The
  // second button of each pair has no tab stop, as the arrow keys lead to it.
  constexpr std::uint32_t first = WS_GROUP | WS_TABSTOP;
  return Dialog(1505, "Export Log", {34, 28, 207, 147},
                {Control(102, K::AutoRadioButton, "&Comma (,)", {12, 18, 53, 12}, first),
                 Control(103, K::AutoRadioButton, "&Tab", {12, 30, 49, 12}, 0),
                 Control(106, K::Edit, "", {45, 54, 16, 12}, ES_CENTER | WS_BORDER | WS_TABSTOP),
                 Control(108, K::AutoRadioButton, "Co&mma (,)", {81, 18, 53, 12}, first),
                 Control(109, K::AutoRadioButton, "T&ab", {81, 30, 49, 12}, 0),
                 Control(114, K::AutoCheckBox, "Field &Headers", {12, 90, 57, 12}),
                 Control(1, K::DefPushButton, "OK", {148, 6, 50, 14}),
                 Control(2, K::PushButton, "Cancel", {148, 24, 50, 14}),
                 Control(139, K::GroupBox, "&Field Delimiter", {8, 9, 62, 64}, 0)});
}
