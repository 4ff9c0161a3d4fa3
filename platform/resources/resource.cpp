// The lookups over the tables the build compiled from the resource script.
#include "platform/resources/resource.h"

#include "platform/resources/compiled_resources.h"

// The first match in script order wins. The result points into the static tables, so the caller
// must not free it.
const TDialogTemplate* FindDialogTemplate(int id) {
  const TResourceScript* script = &CompiledResources();
  for (const TDialogTemplate& dialog : script->Dialogs) {
    if (dialog.Id == id)
      return &dialog;
  }
  return nullptr;
}

const TMenuTemplate* FindMenuTemplate(std::string_view name) {
  const TResourceScript* script = &CompiledResources();
  for (const TMenuTemplate& menu : script->Menus) {
    if (EqualsNoCase(menu.Name, name))
      return &menu;
  }
  return nullptr;
}

const std::vector<TAcceleratorTemplate>* FindAcceleratorTable(int id) {
  const TResourceScript* script = &CompiledResources();
  // The binding must stay a reference: the address returned is that of the table's own element,
  // and a copy would be gone after the loop.
  for (const auto& [tableId, table] : script->AcceleratorTables) {
    if (tableId == id)
      return &table;
  }
  return nullptr;
}

// Returns a copy of the text; an empty string that exists stays distinct from an unknown id, which
// gives nullopt.
std::optional<std::string> LoadResourceString(int id) {
  const TResourceScript* script = &CompiledResources();
  for (const auto& [stringId, text] : script->Strings) {
    if (stringId == id)
      return text;
  }
  return std::nullopt;
}

const TVersionInfo* FindVersionInfo() {
  const TResourceScript& script = CompiledResources();
  return script.Version ? &*script.Version : nullptr;
}
