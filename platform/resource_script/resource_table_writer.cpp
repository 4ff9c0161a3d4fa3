#include "platform/resource_script/resource_table_writer.h"

#include <cstdio>

namespace {

// A C++ string literal of code page 1252 bytes: printable ASCII as it is,
// everything else as an octal escape, which never runs into the next character.
std::string Literal(std::string_view bytes) {
  std::string out = "\"";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\' && c != '?') {
      out += c;
    } else {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\%03o", byte);
      out += escape;
    }
  }
  return out + "\"";
}

std::string Hex(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08Xu", static_cast<unsigned>(value));
  return text;
}

std::string Rect(const TResourceRect& r) {
  // Appended piece by piece: gcc 12 warns wrongly of an overlap in "{" + std::string.
  std::string text = "{";
  for (const int part : {r.X, r.Y, r.W, r.H}) {
    if (text.size() > 1)
      text += ", ";
    text += std::to_string(part);
  }
  return text + "}";
}

const char* KindName(TControlKind kind) {
  switch (kind) {
    case TControlKind::PushButton:
      return "PushButton";
    case TControlKind::DefPushButton:
      return "DefPushButton";
    case TControlKind::Edit:
      return "Edit";
    case TControlKind::Static:
      return "Static";
    case TControlKind::GroupBox:
      return "GroupBox";
    case TControlKind::AutoRadioButton:
      return "AutoRadioButton";
    case TControlKind::AutoCheckBox:
      return "AutoCheckBox";
    case TControlKind::Icon:
      return "Icon";
  }
  return "Static";
}

const char* Bool(bool value) {
  return value ? "true" : "false";
}

void WriteDialog(std::string& out, const TDialogTemplate& d) {
  out += "    {.Id = " + std::to_string(d.Id) + ", .Caption = " + Literal(d.Caption) +
         ", .FontName = " + Literal(d.FontName) +
         ", .FontPointSize = " + std::to_string(d.FontPointSize) + ", .Rect = " + Rect(d.Rect) +
         ", .Style = " + Hex(d.Style) + ",\n     .Controls = {\n";
  for (const TControlTemplate& c : d.Controls) {
    out += "       {.Id = " + std::to_string(c.Id) + ", .Kind = TControlKind::" + KindName(c.Kind) +
           ", .Text = " + Literal(c.Text) + ", .Rect = " + Rect(c.Rect) +
           ", .Style = " + Hex(c.Style) + "},\n";
  }
  out += "     }},\n";
}

void WriteMenuItems(std::string& out, const std::vector<TMenuItemTemplate>& items,
                    const std::string& indent) {
  for (const TMenuItemTemplate& item : items) {
    out += indent + "{.Text = " + Literal(item.Text) + ", .Id = " + std::to_string(item.Id) +
           ", .Separator = " + Bool(item.Separator) +
           ", .RightJustify = " + Bool(item.RightJustify) + ", .Items = {";
    if (item.Items.empty()) {
      out += "}},\n";
      continue;
    }
    out += "\n";
    WriteMenuItems(out, item.Items, indent + "  ");
    out += indent + "}},\n";
  }
}

void WriteVersion(std::string& out, const TVersionInfo& v) {
  out += "    TVersionInfo{\n";
  out += "        .FileVersionMS = " + Hex(v.FileVersionMS) +
         ", .FileVersionLS = " + Hex(v.FileVersionLS) + ",\n";
  out += "        .ProductVersionMS = " + Hex(v.ProductVersionMS) +
         ", .ProductVersionLS = " + Hex(v.ProductVersionLS) + ",\n";
  out += "        .StringTables = {\n";
  for (const TVersionInfo::TStringTable& table : v.StringTables) {
    out += "          {.Key = " + Literal(table.Key) + ", .Values = {\n";
    for (const auto& [key, value] : table.Values)
      out += "            {" + Literal(key) + ", " + Literal(value) + "},\n";
    out += "          }},\n";
  }
  out += "        },\n        .Translations = {";
  for (const std::uint32_t translation : v.Translations)
    out += Hex(translation) + ", ";
  out += "},\n";
  out += std::string("        .HasTranslationTable = ") + Bool(v.HasTranslationTable) + ",\n";
  out += "        .FileFlagsMask = " + Hex(v.FileFlagsMask) + ", .FileFlags = " + Hex(v.FileFlags) +
         ",\n";
  out += "        .FileOS = " + Hex(v.FileOS) + ", .FileType = " + Hex(v.FileType) +
         ", .FileSubtype = " + Hex(v.FileSubtype) + "},\n";
}

}  // namespace

std::string WriteResourceTables(const TResourceScript& script, std::string_view origin) {
  std::string out = "// Compiled from " + std::string(origin) +
                    " by kestravo_compile_resources; do not edit.\n"
                    "#include \"platform/resources/compiled_resources.h\"\n\n"
                    "const TResourceScript& CompiledResources() {\n"
                    "  static const TResourceScript script{\n"
                    "   .Dialogs = {\n";
  for (const TDialogTemplate& dialog : script.Dialogs)
    WriteDialog(out, dialog);
  out += "   },\n   .Menus = {\n";
  for (const TMenuTemplate& menu : script.Menus) {
    out += "    {.Name = " + Literal(menu.Name) + ", .Popups = {\n";
    WriteMenuItems(out, menu.Popups, "      ");
    out += "    }},\n";
  }
  out += "   },\n   .AcceleratorTables = {\n";
  for (const auto& [id, table] : script.AcceleratorTables) {
    out += "    {" + std::to_string(id) + ", {\n";
    for (const TAcceleratorTemplate& key : table) {
      out += std::string("      {.Kind = TAcceleratorTemplate::TKind::") +
             (key.Kind == TAcceleratorTemplate::TKind::CharCode ? "CharCode" : "VirtualKey") +
             ", .Key = " + std::to_string(key.Key) + ", .Command = " + std::to_string(key.Command) +
             "},\n";
    }
    out += "    }},\n";
  }
  out += "   },\n   .Strings = {\n";
  for (const auto& [id, text] : script.Strings)
    out += "    {" + std::to_string(id) + ", " + Literal(text) + "},\n";
  out += "   },\n   .Version =\n";
  if (script.Version) {
    WriteVersion(out, *script.Version);
  } else {
    out += "    std::nullopt,\n";
  }
  out += "  };\n  return script;\n}\n";
  return out;
}
