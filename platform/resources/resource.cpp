// The loaders over the resource script embedded in the program.
#include "platform/resources/resource.h"

#include <cstdio>

#include "platform/resources/embedded_resources.h"
#include "platform/resources/resource_script_parser.h"

namespace {

constexpr std::string_view kScriptName = "kestravo.rc";

std::optional<std::string> FindEmbeddedText(std::string_view name) {
  for (const TEmbeddedFile& file : EmbeddedResourceFiles()) {
    if (file.ResourceId == 0 && file.Name == name) {
      return std::string(reinterpret_cast<const char*>(file.Bytes.data()), file.Bytes.size());
    }
  }
  return std::nullopt;
}

// Parsed on first use. The script is part of the build and its tests parse it,
// so a fault here is a broken build: say so once and offer no resources.
const TResourceScript* Script() {
  static const std::optional<TResourceScript> script = []() -> std::optional<TResourceScript> {
    std::optional<std::string> text = FindEmbeddedText(kScriptName);
    if (!text) {
      std::fprintf(stderr, "%s is not embedded in the program\n", kScriptName.data());
      return std::nullopt;
    }
    TResourceParseResult result = ParseResourceScript(*text, FindEmbeddedText);
    if (!result.Script) {
      std::fprintf(stderr, "%s, %s\n", kScriptName.data(), result.Error.c_str());
    }
    return std::move(result.Script);
  }();
  return script ? &*script : nullptr;
}

}  // namespace

const TDialogTemplate* FindDialogTemplate(int id) {
  const TResourceScript* script = Script();
  if (!script)
    return nullptr;
  for (const TDialogTemplate& dialog : script->Dialogs) {
    if (dialog.Id == id)
      return &dialog;
  }
  return nullptr;
}

const TMenuTemplate* FindMenuTemplate(std::string_view name) {
  const TResourceScript* script = Script();
  if (!script)
    return nullptr;
  for (const TMenuTemplate& menu : script->Menus) {
    if (EqualsNoCase(menu.Name, name))
      return &menu;
  }
  return nullptr;
}

const std::vector<TAcceleratorTemplate>* FindAcceleratorTable(int id) {
  const TResourceScript* script = Script();
  if (!script)
    return nullptr;
  for (const auto& [tableId, table] : script->AcceleratorTables) {
    if (tableId == id)
      return &table;
  }
  return nullptr;
}

std::optional<std::string> LoadResourceString(int id) {
  const TResourceScript* script = Script();
  if (!script)
    return std::nullopt;
  for (const auto& [stringId, text] : script->Strings) {
    if (stringId == id)
      return text;
  }
  return std::nullopt;
}

const TVersionInfo* FindVersionInfo() {
  const TResourceScript* script = Script();
  return script && script->Version ? &*script->Version : nullptr;
}
