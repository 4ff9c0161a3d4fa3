/*
 * Reads and writes settings files as a list of lines, each kept apart from its line end so that
 * untouched lines go back byte for byte. Both readers go through FindValue, which loads the file,
 * locates the key and extracts its value. Writing uses the same loading and locating steps,
 * changes or adds lines in memory and then rewrites the whole file. No state is kept between
 * calls.
 */
#include "platform/core/private_profile.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <vector>

namespace {

#ifdef _WIN32
constexpr std::string_view kNewFileLineEnd = "\r\n";
#else
constexpr std::string_view kNewFileLineEnd = "\n";
#endif

struct TLine {
  std::string Text;  // without its line end
  std::string End;   // "\n", "\r\n" or empty for a last line without one
};

std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && blank(text.back()))
    text.remove_suffix(1);
  return text;
}

// The four-iterator form of std::equal also compares lengths, so a name never matches a longer one
// that begins with it.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// The section named on a "[name]" line, or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() != '[')
    return std::nullopt;
  line.remove_prefix(1);
  // A missing "]" is tolerated: find then gives npos and the name runs to the end of the line.
  return Trim(line.substr(0, line.find(']')));
}

// The key of a "key=value" line; comment lines (";") have none.
std::optional<std::string_view> KeyName(std::string_view line) {
  std::string_view trimmed = Trim(line);
  if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '[')
    return std::nullopt;
  std::size_t equals = trimmed.find('=');
  if (equals == std::string_view::npos)
    return std::nullopt;
  // The view points into the caller's line and is valid only while that text is unchanged. A line
  // such as "=x" has an empty key, not a missing one.
  return Trim(trimmed.substr(0, equals));
}

// The file's lines; nothing when it exists but cannot be read. A missing
// file has no lines.
std::optional<std::vector<TLine>> ReadLines(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    if (error)
      return std::nullopt;
    return std::vector<TLine>{};
  }
  // Binary mode keeps the "\r" bytes, which would otherwise be lost on Windows and change the file
  // when it is written back.
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad())
    return std::nullopt;

  std::vector<TLine> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t feed = bytes.find('\n', start);
    TLine line;
    if (feed == std::string::npos) {
      line.Text = bytes.substr(start);
      start = bytes.size();
    } else {
      line.Text = bytes.substr(start, feed - start);
      line.End.assign(1, '\n');  // not = "\n": GCC 12 warns falsely (-Wrestrict) there
      start = feed + 1;
    }
    // The "\r" moves from the text to the line end: "a=1\r\n" becomes "a=1" and "\r\n".
    if (!line.Text.empty() && line.Text.back() == '\r') {
      line.Text.pop_back();
      line.End = "\r" + line.End;
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

// Where a key lies: the index of the section's header and of the key's line
// (or nothing), and the end of the section's lines.
struct TLocation {
  std::optional<std::size_t> Section;
  std::optional<std::size_t> Key;
  // One past the section's last line. For the lines "[a]", "x=1", "[b]" and the key x in a,
  // Section is 0, Key is 1 and SectionEnd is 2.
  std::size_t SectionEnd = 0;
};

// The first section of that name counts, as on Windows; a later one of the
// same name is never read.
TLocation Locate(const std::vector<TLine>& lines, std::string_view section, std::string_view key) {
  TLocation where;
  section = Trim(section);
  key = Trim(key);
  // The loop goes on after the key is found, because SectionEnd must still reach the next header
  // or the end of the file. Of duplicate keys in the section, the first one counts.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::optional<std::string_view> name = SectionName(lines[i].Text);
    if (where.Section) {
      if (name)
        break;
      where.SectionEnd = i + 1;
      std::optional<std::string_view> lineKey = KeyName(lines[i].Text);
      if (!where.Key && lineKey && EqualsNoCase(*lineKey, key))
        where.Key = i;
    } else if (name && EqualsNoCase(*name, section)) {
      where.Section = i;
      where.SectionEnd = i + 1;
    }
  }
  return where;
}

std::string ValueOf(std::string_view line) {
  // Expects a line that holds "=", which Locate has made sure of. The first "=" divides it, so
  // "a=b=c" has the value "b=c".
  std::string_view value = Trim(line.substr(line.find('=') + 1));
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    // Blanks inside the quotes survive, since trimming took place before the quotes were removed.
    // Only a matching pair is dropped; a lone quote stays in the value.
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value);
}

std::optional<std::string> FindValue(std::string_view section, std::string_view key,
                                     const std::string& path) {
  std::optional<std::vector<TLine>> lines = ReadLines(path);
  if (!lines)
    return std::nullopt;
  TLocation where = Locate(*lines, section, key);
  if (!where.Key)
    return std::nullopt;
  return ValueOf((*lines)[*where.Key].Text);
}

bool HasLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != text.npos;
}

}  // namespace

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::size_t size,
                                    const std::string& path) {
  std::string value;
  if (std::optional<std::string> found = FindValue(section, key, path)) {
    value = std::move(*found);
  } else {
    // Only spaces are dropped from the default, not tabs, and its quotes stay, unlike those of a
    // value from the file.
    while (!defaultValue.empty() && defaultValue.back() == ' ')
      defaultValue.remove_suffix(1);
    value = defaultValue;
  }
  // Must come before the subtraction below, which would wrap around for zero.
  if (size == 0)
    return {};
  // With a size of 4, "hello" is cut to "hel", leaving room for the terminating zero.
  if (value.size() > size - 1)
    value.resize(size - 1);
  return value;
}

int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                         const std::string& path) {
  std::optional<std::string> value = FindValue(section, key, path);
  if (!value || value->empty())
    return defaultValue;
  std::size_t at = 0;
  // ValueOf has already trimmed the outer blanks, but blanks from inside quotes and other control
  // characters can still stand in front.
  while (at < value->size() && static_cast<unsigned char>((*value)[at]) <= ' ')
    ++at;
  bool negative = false;
  if (at < value->size() && ((*value)[at] == '-' || (*value)[at] == '+')) {
    negative = (*value)[at] == '-';
    ++at;
  }
  // Unsigned arithmetic makes the overflow well defined: "4294967295" ends up as -1, and
  // "4294967296" as 0.
  std::uint32_t number = 0;
  for (; at < value->size() && std::isdigit(static_cast<unsigned char>((*value)[at])); ++at) {
    number = number * 10 + static_cast<std::uint32_t>((*value)[at] - '0');
  }
  if (negative)
    number = 0u - number;
  return static_cast<int>(number);
}

bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, const std::string& path) {
  if (Trim(section).empty() || Trim(key).empty())
    return false;
  // A line break inside any of these would be read back as the start of another line.
  if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value))
    return false;
  std::optional<std::vector<TLine>> read = ReadLines(path);
  if (!read)
    return false;
  std::vector<TLine>& lines = *read;

  // New lines follow the file's own line ends.
  std::string end(kNewFileLineEnd);
  // The first line that has an end decides, even in a file with mixed ends.
  for (const TLine& line : lines) {
    if (!line.End.empty()) {
      end = line.End;
      break;
    }
  }
  // Without this, a line added after an unterminated last line would run into it.
  if (!lines.empty() && lines.back().End.empty())
    lines.back().End = end;

  TLocation where = Locate(lines, section, key);
  if (where.Key) {
    TLine& line = lines[*where.Key];
    // Locate accepted this line through KeyName, so the result is present. The key keeps the
    // file's spelling but loses the blanks around it: " Key = 1" set to 2 becomes "Key=2". The
    // view points into line.Text, so the new text is built completely before it is assigned.
    std::string_view keyInFile = *KeyName(line.Text);
    line.Text = std::string(keyInFile) + "=" + std::string(value);
  } else if (where.Section) {
    // After the section's last line that is not blank, so that a blank line
    // before the next section stays where it is.
    std::size_t at = where.SectionEnd;
    // For "[a]", "x=1", "" and "[b]", the position goes from 3 to 2, so the new line lands ahead
    // of the blank one. The bound keeps it below the header even when the section holds only blank
    // lines.
    while (at > *where.Section + 1 && Trim(lines[at - 1].Text).empty())
      --at;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at),
                 TLine{std::string(Trim(key)) + "=" + std::string(value), end});
  } else {
    // Sets the new section off with a blank line, unless the file is empty or already ends with
    // one.
    if (!lines.empty() && !Trim(lines.back().Text).empty())
      lines.push_back(TLine{"", end});
    lines.push_back(TLine{std::string(1, '[').append(Trim(section)).append("]"), end});
    lines.push_back(TLine{std::string(Trim(key)) + "=" + std::string(value), end});
  }

  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out)
    return false;
  for (const TLine& line : lines)
    out << line.Text << line.End;
  // Closing flushes the stream's buffer, so a write that fails only now still shows in fail().
  out.close();
  return !out.fail();
}
