// The standard open and save dialogs, with the Win32 flags.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class TWindow;

inline constexpr std::uint32_t OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr std::uint32_t OFN_HIDEREADONLY = 0x00000004;
inline constexpr std::uint32_t OFN_PATHMUSTEXIST = 0x00000800;
inline constexpr std::uint32_t OFN_FILEMUSTEXIST = 0x00001000;
inline constexpr std::uint32_t OFN_EXPLORER = 0x00080000;

class TOpenSaveDialog {
 public:
  struct TData {
    // filter: "description|pattern|" pairs, each ended by a bar (code page
    // 1252); several patterns of one pair are separated by ";".
    // defExt: appended, after a dot, to a chosen name without an extension.
    TData(std::uint32_t flags = 0, std::string_view filter = {}, std::string_view initialDir = {},
          std::string_view defExt = {});

    std::uint32_t Flags;
    std::string Filter;
    std::string FileName;    // the name proposed, then the path chosen (native)
    std::string InitialDir;  // empty: the current directory
    std::string DefExt;
    // The pair of Filter shown first, then the one chosen, from 1. A pair
    // but the first completes a name with its own pattern's extension.
    int FilterIndex = 1;
  };

  TOpenSaveDialog(TWindow* parent, TData& data) : Parent(parent), Data(data) {}
  virtual ~TOpenSaveDialog() = default;

  // IDOK with Data.FileName the chosen path, or IDCANCEL.
  int Execute();

 protected:
  virtual bool IsSave() const = 0;

 private:
  TWindow* Parent;
  TData& Data;
};

class TFileOpenDialog : public TOpenSaveDialog {
 public:
  using TOpenSaveDialog::TOpenSaveDialog;

 protected:
  bool IsSave() const override { return false; }
};

class TFileSaveDialog : public TOpenSaveDialog {
 public:
  using TOpenSaveDialog::TOpenSaveDialog;

 protected:
  bool IsSave() const override { return true; }
};

// A typed name completed as the dialog completes it: made absolute from the
// directory, and given ".defExt" when its file name has no extension.
std::string CompleteFileName(std::string_view typed, std::string_view directory,
                             std::string_view defExt);

// The extension that completes a name under the filter pair `index` (from
// 1): DefExt for the first, the pair's "*.ext" pattern for the others.
std::string FilterExtension(const TOpenSaveDialog::TData& data, int index);

// What an open or save dialog was asked to show.
struct TFileDialogRequest {
  bool Save = false;
  std::uint32_t Flags = 0;
  std::string Filter, FileName, InitialDir, DefExt;
  int FilterIndex = 1;
};

// A name typed into a file dialog, and the file type chosen with it.
struct TFileDialogAnswer {
  std::string Typed;
  int FilterIndex = 0;  // from 1; 0 keeps the one shown
};

// The seam through which a test stands in for the person at the file
// dialogs: asked as a dialog opens (attempt 0) and again after each name the
// dialog refused, it answers the name typed, or nothing to cancel. While one
// is installed no real file dialog opens. Returns the hook it replaces.
using TFileDialogHook =
    std::function<std::optional<TFileDialogAnswer>(const TFileDialogRequest& request, int attempt)>;
TFileDialogHook SetFileDialogHook(TFileDialogHook hook);
