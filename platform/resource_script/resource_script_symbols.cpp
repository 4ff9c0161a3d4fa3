/*
 * Maps the constant names a script may use in expressions to their numbers, through a fixed table
 * searched from the front. The parser asks here for a name that is still a name after macro
 * expansion, so a #define of the same name in the script takes precedence.
 */
#include "platform/resource_script/resource_script_symbols.h"

#include <array>
#include <utility>

#include "platform/resources/window_styles.h"

namespace {

// Value has the 64-bit type of the parser's expressions. Name views a string literal, which lives
// as long as the program.
struct TConstant {
  std::string_view Name;
  std::int64_t Value;
};

// #name takes the spelling before any macro expansion, so the table holds the name as written
// beside the value it stands for.
#define KV_CONSTANT(name)                    \
  TConstant {                                \
#name, static_cast < std::int64_t>(name) \
  }

// Entries written out as TConstant either have a C++ name that differs from the script's, as
// SS_NOPREFIX does, or give their number directly.
constexpr auto kConstants = std::to_array<TConstant>({
    KV_CONSTANT(WS_OVERLAPPED),
    KV_CONSTANT(WS_POPUP),
    KV_CONSTANT(WS_CHILD),
    KV_CONSTANT(WS_MINIMIZE),
    KV_CONSTANT(WS_VISIBLE),
    KV_CONSTANT(WS_DISABLED),
    KV_CONSTANT(WS_CAPTION),
    KV_CONSTANT(WS_BORDER),
    KV_CONSTANT(WS_VSCROLL),
    KV_CONSTANT(WS_HSCROLL),
    KV_CONSTANT(WS_SYSMENU),
    KV_CONSTANT(WS_THICKFRAME),
    KV_CONSTANT(WS_GROUP),
    KV_CONSTANT(WS_TABSTOP),
    KV_CONSTANT(WS_MINIMIZEBOX),
    KV_CONSTANT(WS_MAXIMIZEBOX),
    KV_CONSTANT(WS_OVERLAPPEDWINDOW),
    KV_CONSTANT(DS_MODALFRAME),
    KV_CONSTANT(ES_LEFT),
    KV_CONSTANT(ES_CENTER),
    KV_CONSTANT(ES_RIGHT),
    KV_CONSTANT(ES_MULTILINE),
    KV_CONSTANT(ES_UPPERCASE),
    KV_CONSTANT(ES_AUTOVSCROLL),
    KV_CONSTANT(ES_AUTOHSCROLL),
    KV_CONSTANT(ES_WANTRETURN),
    KV_CONSTANT(BS_PUSHBUTTON),
    KV_CONSTANT(BS_DEFPUSHBUTTON),
    KV_CONSTANT(BS_AUTOCHECKBOX),
    KV_CONSTANT(BS_GROUPBOX),
    KV_CONSTANT(BS_AUTORADIOBUTTON),
    KV_CONSTANT(BS_OWNERDRAW),
    KV_CONSTANT(SS_LEFT),
    KV_CONSTANT(SS_CENTER),
    KV_CONSTANT(SS_RIGHT),
    KV_CONSTANT(SS_ICON),
    TConstant{"SS_NOPREFIX", kStaticNoPrefix},
    KV_CONSTANT(LBS_NOTIFY),
    KV_CONSTANT(LBS_NOINTEGRALHEIGHT),
    KV_CONSTANT(VK_RETURN),
    KV_CONSTANT(VK_ESCAPE),
    KV_CONSTANT(VK_INSERT),
    KV_CONSTANT(VK_DELETE),
    KV_CONSTANT(VK_F1),
    // Dialog results and the Help button.
    TConstant{"IDOK", 1},
    TConstant{"IDCANCEL", 2},
    TConstant{"IDHELP", 9},
    // The fixed part of the version information.
    TConstant{"VOS_UNKNOWN", 0x0},
    TConstant{"VOS__WINDOWS32", 0x4},
    TConstant{"VOS_NT_WINDOWS32", 0x40004},
    TConstant{"VFT_UNKNOWN", 0x0},
    TConstant{"VFT_APP", 0x1},
    TConstant{"VFT2_UNKNOWN", 0x0},
    TConstant{"VS_FF_DEBUG", 0x1},
    TConstant{"VS_FF_PRERELEASE", 0x2},
    TConstant{"VS_FF_PATCHED", 0x4},
    TConstant{"VS_FF_PRIVATEBUILD", 0x8},
    TConstant{"VS_FF_SPECIALBUILD", 0x20},
    TConstant{"VS_FFI_FILEFLAGSMASK", 0x3F},
});

#undef KV_CONSTANT

}  // namespace

// The comparison is exact, unlike that of keywords: ws_child is not found. An empty result makes
// the parser report an unknown name. If a name were listed twice, the first entry would win.
std::optional<std::int64_t> FindScriptConstant(std::string_view name) {
  for (const TConstant& constant : kConstants) {
    if (constant.Name == name)
      return constant.Value;
  }
  return std::nullopt;
}
