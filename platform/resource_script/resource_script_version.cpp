// The VERSIONINFO resource: the fixed part, the string tables and the
// translation table.
#include <cctype>
#include <string>

#include "platform/resource_script/resource_script_parser.h"

namespace {

// RC scripts often end version texts with an explicit "\0"; the terminator is
// the block's business, not part of the text.
std::string WithoutTrailingZeros(std::string text) {
  // Only zeros at the end go, one inside the text stays; a text made up of zeros alone becomes
  // empty, and the empty check stops the loop before back() would read from it.
  while (!text.empty() && text.back() == '\0')
    text.pop_back();
  return text;
}

bool IsStringTableKey(std::string_view key) {
  if (key.size() != 8)
    return false;
  for (char c : key) {
    // The cast matters because isxdigit is undefined for negative values, which bytes from 0x80 up
    // give where char is signed.
    if (!std::isxdigit(static_cast<unsigned char>(c)))
      return false;
  }
  return true;
}

}  // namespace

// The fixed statements may come in any order, and a repeated one overwrites the earlier value. The
// result gathers in a local and reaches the script only after the closing END, where it replaces
// any version information already there.
void TScriptParser::ParseVersionInfo(TResourceScript& script) {
  TVersionInfo version;
  // Needs all four numbers with commas between them: 1,2,3,4 gives ms 0x00010002 and ls
  // 0x00030004.
  auto readVersion = [&](std::uint32_t& ms, std::uint32_t& ls) {
    std::uint32_t part[4] = {};
    for (int i = 0; i < 4; ++i) {
      if (i > 0)
        ExpectPunct(',');
      // The token is kept before ExpectNumber consumes it, so that the range error points at the
      // number itself.
      TScriptToken at = Peek();
      std::int64_t value = ExpectNumber("a version number");
      // Each part must fit 16 bits, or it would spill into its neighbour when the pairs are packed
      // below.
      if (value < 0 || value > 0xFFFF)
        Fail(at, "version number out of range");
      part[i] = static_cast<std::uint32_t>(value);
    }
    ms = part[0] << 16 | part[1];
    ls = part[2] << 16 | part[3];
  };
  auto readValue = [&](std::uint32_t& value) {
    value = static_cast<std::uint32_t>(ExpectNumber("a value"));
  };
  // The opening is only peeked at here, because ExpectBegin after the loop consumes it.
  while (!PeekKeyword("BEGIN") && !(Peek().Kind == TTokenKind::Punct && Peek().Text == "{")) {
    if (AcceptKeyword("FILEVERSION")) {
      readVersion(version.FileVersionMS, version.FileVersionLS);
    } else if (AcceptKeyword("PRODUCTVERSION")) {
      readVersion(version.ProductVersionMS, version.ProductVersionLS);
    } else if (AcceptKeyword("FILEFLAGSMASK")) {
      readValue(version.FileFlagsMask);
    } else if (AcceptKeyword("FILEFLAGS")) {
      readValue(version.FileFlags);
    } else if (AcceptKeyword("FILEOS")) {
      readValue(version.FileOS);
    } else if (AcceptKeyword("FILETYPE")) {
      readValue(version.FileType);
    } else if (AcceptKeyword("FILESUBTYPE")) {
      readValue(version.FileSubtype);
    } else {
      Fail(Peek(), "unsupported VERSIONINFO statement " + Peek().Text);
    }
  }

  ExpectBegin();
  while (!AcceptEnd()) {
    if (!AcceptKeyword("BLOCK"))
      Fail(Peek(), "expected BLOCK, found " + Peek().Text);
    TScriptToken at = Peek();
    std::string name = ExpectString("the block's name");
    if (EqualsNoCase(name, "StringFileInfo")) {
      ParseStringFileInfo(version);
    } else if (EqualsNoCase(name, "VarFileInfo")) {
      ParseVarFileInfo(version);
    } else {
      Fail(at, "unknown version block \"" + name + "\"");
    }
  }
  script.Version = std::move(version);
}

// Adds to the tables already in `version`, so a key is checked for duplicates against earlier
// StringFileInfo blocks too. A table is appended only once its own block has closed.
void TScriptParser::ParseStringFileInfo(TVersionInfo& version) {
  ExpectBegin();
  while (!AcceptEnd()) {
    if (!AcceptKeyword("BLOCK"))
      Fail(Peek(), "expected BLOCK, found " + Peek().Text);
    TScriptToken at = Peek();
    TVersionInfo::TStringTable table;
    table.Key = ExpectString("the string table's language and code page");
    if (!IsStringTableKey(table.Key)) {
      Fail(at, "a string table is named by eight hexadecimal digits, not \"" + table.Key + "\"");
    }
    // Hexadecimal digits compare without regard to case: "040904E4" and "040904e4" are the same
    // table.
    for (const auto& other : version.StringTables) {
      if (EqualsNoCase(other.Key, table.Key))
        Fail(at, "string table " + table.Key + " twice");
    }
    ExpectBegin();
    while (!AcceptEnd()) {
      if (!AcceptKeyword("VALUE"))
        Fail(Peek(), "expected VALUE, found " + Peek().Text);
      TScriptToken keyAt = Peek();
      std::string key = ExpectString("the value's name");
      ExpectPunct(',');
      std::string text = WithoutTrailingZeros(ExpectString("the value's text"));
      for (const auto& value : table.Values) {
        if (EqualsNoCase(value.first, key))
          Fail(keyAt, "value \"" + key + "\" twice");
      }
      table.Values.emplace_back(std::move(key), std::move(text));
    }
    version.StringTables.push_back(std::move(table));
  }
}

void TScriptParser::ParseVarFileInfo(TVersionInfo& version) {
  ExpectBegin();
  while (!AcceptEnd()) {
    if (!AcceptKeyword("VALUE"))
      Fail(Peek(), "expected VALUE, found " + Peek().Text);
    TScriptToken at = Peek();
    std::string key = ExpectString("the value's name");
    if (!EqualsNoCase(key, "Translation"))
      Fail(at, "unknown VarFileInfo value \"" + key + "\"");
    if (version.HasTranslationTable)
      Fail(at, "a second translation table");
    // Set before any pair is read, so that a Translation without pairs still counts as a table;
    // the empty vector alone could not show that.
    version.HasTranslationTable = true;
    // The comma in front of each pair drives the loop, so the list ends at the first pair not
    // followed by one.
    while (AcceptPunct(',')) {
      TScriptToken pairAt = Peek();
      std::int64_t language = ExpectNumber("a language");
      ExpectPunct(',');
      std::int64_t codePage = ExpectNumber("a code page");
      if (language < 0 || language > 0xFFFF || codePage < 0 || codePage > 0xFFFF) {
        Fail(pairAt, "language or code page out of range");
      }
      // Language 0x0409 with code page 1252 (0x04E4) gives 0x04E40409, the reverse of the order in
      // a string table's key, "040904E4".
      version.Translations.push_back(static_cast<std::uint32_t>(language) |
                                     static_cast<std::uint32_t>(codePage) << 16);
    }
  }
}
