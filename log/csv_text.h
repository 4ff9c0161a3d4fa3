// Fields and records of CSV text as RFC 4180 has them: a field holding a
// comma, a double quote or a line break is quoted, its quotes doubled; records
// end in CR LF. A semicolon or a tab is quoted too, since spreadsheets split on
// them unasked (LibreOffice's import ticks comma, semicolon and tab). Texts
// are UTF-8; the caller converts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

std::string CsvField(std::string_view text);

// A free text as a spreadsheet may take it: one that would be read as a
// formula (it begins with =, +, - or @) gains a leading apostrophe.
std::string SpreadsheetSafeText(std::string_view text);

// The fields joined by commas, with the record's CR LF.
std::string CsvRecord(const std::vector<std::string>& fields);
