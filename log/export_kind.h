// The kinds of export: the delimited text of the export options (the
// default, unchanged byte for byte), CSV for spreadsheets and JSON for
// scripts.
#pragma once

#include <optional>
#include <string_view>

enum class TExportKind { Text, Csv, Json };

struct TExportRequest {
  TExportKind Kind = TExportKind::Text;
  // CSV only: a last row with the total. The text kind follows the log's
  // IncludeTotalDuration instead.
  bool CsvTotal = false;
};

// "text", "csv" or "json".
std::optional<TExportKind> ExportKindFromName(std::string_view name);
