/*
 * Builds CSV records field by field, quoting only where needed; CsvRecord does not apply
 * SpreadsheetSafeText, so that is left to the caller.
 */
#include "log/csv_text.h"

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n;\t") == std::string_view::npos)
    return std::string(text);
  std::string out = "\"";
  for (char c : text) {
    // The text a"b comes out as "a""b".
    if (c == '"')
      out += '"';
    out += c;
  }
  out += '"';
  return out;
}

std::string SpreadsheetSafeText(std::string_view text) {
  if (!text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@'))
    return std::string("'").append(text);
  return std::string(text);
}

std::string CsvRecord(const std::vector<std::string>& fields) {
  std::string out;
  // No fields at all still give a line, holding just CR LF.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0)
      out += ',';
    out += CsvField(fields[i]);
  }
  out += "\r\n";
  return out;
}
