// The program's resources as the platform layer reads them: dialog templates,
// menus, accelerator tables, the string table and the version information.
// The build compiles them from the resource script of res/ (RC syntax, code
// page 1252) into tables linked into the program; nothing is parsed at run time.
//
// Every text here is code page 1252, as in the script. The returned pointers
// stay valid until the program ends.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resources/window_styles.h"

struct TResourceRect {
  int X = 0, Y = 0, W = 0, H = 0;  // dialog units
};

enum class TControlKind {
  PushButton,
  DefPushButton,
  Edit,
  Static,  // alignment in Style: SS_LEFT, SS_RIGHT or SS_CENTER
  GroupBox,
  AutoRadioButton,
  AutoCheckBox,
  Icon,  // Text holds the icon's resource id in decimal
};

struct TControlTemplate {
  int Id = -1;  // -1 for a control without an id
  TControlKind Kind = TControlKind::Static;
  std::string Text;
  TResourceRect Rect;
  std::uint32_t Style = 0;  // WS_, ES_, BS_ and SS_ bits, as the script gives them
};

struct TDialogTemplate {
  int Id = 0;
  std::string Caption;
  std::string FontName;
  int FontPointSize = 8;
  TResourceRect Rect;
  std::uint32_t Style = 0;
  std::vector<TControlTemplate> Controls;  // template order, which is the tab order
};

struct TMenuItemTemplate {
  std::string Text;  // with "&" mnemonics and "\t" before the key name
  int Id = 0;        // 0 for separators and popups
  bool Separator = false;
  bool RightJustify = false;             // a popup placed at the right end of the bar
  std::vector<TMenuItemTemplate> Items;  // non-empty for a popup
  bool IsPopup() const { return !Items.empty(); }
};

struct TMenuTemplate {
  std::string Name;
  std::vector<TMenuItemTemplate> Popups;
};

struct TAcceleratorTemplate {
  enum class TKind { CharCode, VirtualKey };
  TKind Kind = TKind::CharCode;
  int Key = 0;  // the character code (1 to 26 for Ctrl+A to Ctrl+Z) or a VK_ code
  int Command = 0;
};

const TDialogTemplate* FindDialogTemplate(int id);
// Found by a name that compares without regard to ASCII case, as the script's
// keywords and names do.
const TMenuTemplate* FindMenuTemplate(std::string_view name);
const std::vector<TAcceleratorTemplate>* FindAcceleratorTable(int id);
std::optional<std::string> LoadResourceString(int id);

// The version information block of the program, as GetFileVersionInfo gives
// it, or nothing when the script has none.
struct TVersionInfo {
  std::uint32_t FileVersionMS = 0, FileVersionLS = 0;
  std::uint32_t ProductVersionMS = 0, ProductVersionLS = 0;
  struct TStringTable {
    std::string Key;  // eight hexadecimal digits, language then code page ("040904E4")
    std::vector<std::pair<std::string, std::string>> Values;
  };
  std::vector<TStringTable> StringTables;
  std::vector<std::uint32_t> Translations;  // language in the low, code page in the high 16 bits
  bool HasTranslationTable = false;
  std::uint32_t FileFlagsMask = 0, FileFlags = 0;
  std::uint32_t FileOS = 0, FileType = 0, FileSubtype = 0;  // VOS_, VFT_ and VFT2_ values
};
const TVersionInfo* FindVersionInfo();

// Every resource of the program: what the build compiles res/kestravo.rc into.
struct TResourceScript {
  std::vector<TDialogTemplate> Dialogs;
  std::vector<TMenuTemplate> Menus;
  std::vector<std::pair<int, std::vector<TAcceleratorTemplate>>> AcceleratorTables;
  std::vector<std::pair<int, std::string>> Strings;
  std::optional<TVersionInfo> Version;
};

inline bool EqualsNoCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::toupper(static_cast<unsigned char>(x)) ==
           std::toupper(static_cast<unsigned char>(y));
  });
}
