/*
 * Matches export names exactly, case included; any other name gives no kind.
 */
#include "log/export_kind.h"

std::optional<TExportKind> ExportKindFromName(std::string_view name) {
  if (name == "text")
    return TExportKind::Text;
  if (name == "csv")
    return TExportKind::Csv;
  if (name == "json")
    return TExportKind::Json;
  return std::nullopt;
}
