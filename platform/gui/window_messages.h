// Window messages and their parameters, with the Win32 ids and names.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/gui/geometry.h"

class TWindow;
class TDC;
class TBrush;
using HWND = TWindow*;
using HDC = TDC*;
using HBRUSH = const TBrush*;

using TMsgId = unsigned;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

inline constexpr TMsgId WM_SIZE = 0x0005;
inline constexpr TMsgId WM_PAINT = 0x000F;
inline constexpr TMsgId WM_CLOSE = 0x0010;
inline constexpr TMsgId WM_ERASEBKGND = 0x0014;
inline constexpr TMsgId WM_SYSCOLORCHANGE = 0x0015;
inline constexpr TMsgId WM_DRAWITEM = 0x002B;
inline constexpr TMsgId WM_COMMAND = 0x0111;
inline constexpr TMsgId WM_TIMER = 0x0113;  // wParam: the timer's id
// One message for every colour request of a child control; the control kind
// travels in the handler's arguments.
inline constexpr TMsgId WM_CTLCOLOR = 0x0019;

// WM_SIZE kinds.
inline constexpr unsigned SIZE_RESTORED = 0;
inline constexpr unsigned SIZE_MINIMIZED = 1;
inline constexpr unsigned SIZE_MAXIMIZED = 2;

// WM_CTLCOLOR control kinds.
inline constexpr unsigned CTLCOLOR_EDIT = 1;
inline constexpr unsigned CTLCOLOR_BTN = 3;
inline constexpr unsigned CTLCOLOR_STATIC = 6;

// Notification codes carried by WM_COMMAND from a control.
inline constexpr unsigned BN_CLICKED = 0;
inline constexpr unsigned LBN_DBLCLK = 2;
inline constexpr unsigned EN_CHANGE = 0x0300;
// The code of a command that came from an accelerator.
inline constexpr unsigned CN_ACCELERATOR = 1;

inline constexpr WPARAM MAKEWPARAM(unsigned low, unsigned high) {
  return static_cast<WPARAM>((low & 0xFFFFu) | ((high & 0xFFFFu) << 16));
}
inline constexpr LPARAM MAKELPARAM(unsigned low, unsigned high) {
  return static_cast<LPARAM>((low & 0xFFFFu) | ((high & 0xFFFFu) << 16));
}
inline constexpr unsigned LOWORD(std::uintptr_t value) {
  return value & 0xFFFFu;
}
inline constexpr unsigned HIWORD(std::uintptr_t value) {
  return (value >> 16) & 0xFFFFu;
}

// Owner drawing: the record a WM_DRAWITEM handler receives.
inline constexpr unsigned ODT_BUTTON = 4;
inline constexpr unsigned ODA_DRAWENTIRE = 0x0001;
inline constexpr unsigned ODS_SELECTED = 0x0001;
inline constexpr unsigned ODS_DISABLED = 0x0004;
inline constexpr unsigned ODS_FOCUS = 0x0010;

// The members keep the names of Win32's structure.
// NOLINTBEGIN(readability-identifier-naming)
struct DRAWITEMSTRUCT {
  unsigned CtlType = 0;
  unsigned CtlID = 0;
  unsigned itemID = 0;
  unsigned itemAction = 0;
  unsigned itemState = 0;
  HWND hwndItem = nullptr;
  HDC hDC = nullptr;
  TRect rcItem;
};
// NOLINTEND(readability-identifier-naming)

// The id of a message known by its name: the same name gives the same id
// within the program, ids counting up from 0xC000.
TMsgId RegisterWindowMessage(std::string_view name);

// Delivers the message through the receiving window's message table at once
// and returns its answer; 0 when there is no window.
LRESULT SendMessage(HWND window, TMsgId msg, WPARAM wParam = 0, LPARAM lParam = 0);
