// Modal message boxes with the Win32 button, icon and result codes.
//
// The function is Qt-free so that the store can report through it; the program
// installs the implementation that fits it (a real box in the window program, a
// line on standard error in the command-line tool, a recorder in tests).
#pragma once

#include <functional>
#include <string_view>

class TWindow;
using HWND = TWindow*;

// Buttons.
inline constexpr unsigned MB_OK = 0x0000;
inline constexpr unsigned MB_OKCANCEL = 0x0001;
inline constexpr unsigned MB_YESNOCANCEL = 0x0003;
inline constexpr unsigned MB_YESNO = 0x0004;
inline constexpr unsigned MB_TYPEMASK = 0x000F;
// Icons.
inline constexpr unsigned MB_ICONSTOP = 0x0010;
inline constexpr unsigned MB_ICONQUESTION = 0x0020;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x0030;
inline constexpr unsigned MB_ICONINFORMATION = 0x0040;
inline constexpr unsigned MB_ICONMASK = 0x00F0;
// The second button is the default (No of Yes/No), for questions whose first
// answer loses something.
inline constexpr unsigned MB_DEFBUTTON2 = 0x0100;

// Results.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Text and caption are UTF-8. Returns the id of the button that closed the box.
using TMessageBoxHandler =
    std::function<int(HWND owner, std::string_view text, std::string_view caption, unsigned type)>;

int MessageBox(HWND owner, std::string_view text, std::string_view caption, unsigned type);

// Installs the implementation and returns the one it replaces. Without one,
// boxes go to standard error and answer with their default button.
TMessageBoxHandler SetMessageBoxHandler(TMessageBoxHandler handler);

// The answer a box gives when nobody can press a button: its default button.
int DefaultMessageBoxAnswer(unsigned type);
