// The version queries as the about box uses them: fetch the block, read the
// first translation, swap its halves, look up texts under it.
#include "platform/core/version_info.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/module_file.h"

namespace {

// The about box's lookup: the text of `name` under the first translation, or
// nothing.
std::optional<std::string> QueryUnderFirstTranslation(const std::string& file,
                                                      const std::string& name) {
  // A size of 0 is the answer for a file without version information.
  std::uint32_t size = GetFileVersionInfoSize(file);
  if (size == 0)
    return std::nullopt;
  // Rounds up to whole 32-bit words, so that the block is aligned for reading the translation as a
  // number: 10 bytes would take (10 + 3) / 4 = 3 words.
  std::vector<std::uint32_t> storage((size + 3) / 4);
  if (!GetFileVersionInfo(file, size, storage.data()))
    return std::nullopt;
  void* value = nullptr;
  std::uint32_t length = 0;
  // The query has to fail for a missing or empty table, since its value is dereferenced right
  // after.
  if (!VerQueryValue(storage.data(), "\\VarFileInfo\\Translation", value, length)) {
    return std::nullopt;
  }
  std::uint32_t& translation = *static_cast<std::uint32_t*>(value);
  // The table holds the language in the low word and the code page in the high word, while string
  // table names put the language first: 0x04E40409 becomes 0x040904E4. The swap is written through
  // the pointer the query gave, not into a copy.
  translation = translation << 16 | translation >> 16;
  char key[80];
  // The path before the name takes 25 characters, which leaves 54 for the name and one for the
  // terminator. The hex digits come out in lower case, so the lookup must ignore case.
  std::snprintf(key, sizeof key, "\\StringFileInfo\\%08x\\%s", translation, name.c_str());
  if (!VerQueryValue(storage.data(), key, value, length))
    return std::nullopt;
  // The length includes the terminating null, which the string must not contain.
  return std::string(static_cast<const char*>(value), length - 1);
}

class VersionInfoTest : public ::testing::Test {
 protected:
  // Puts the default source back; the lambda set by Use holds a pointer to this fixture and must
  // not outlive it.
  void TearDown() override { SetVersionInfoSource({}); }
  // Makes every file name give the same information, or none for nullopt. The source returns a
  // pointer into the fixture, so Version has to stay in place while queries run.
  void Use(std::optional<TVersionInfo> version) {
    Version = std::move(version);
    SetVersionInfoSource([this](const std::string&) { return Version ? &*Version : nullptr; });
  }
  std::optional<TVersionInfo> Version;
};

TVersionInfo UsEnglish() {
  TVersionInfo version;
  version.HasTranslationTable = true;
  version.Translations = {0x04E40409};
  version.StringTables = {{"040904E4", {{"ProductName", "Kestravo"}, {"ProductVersion", "1.1.2"}}}};
  return version;
}

TEST_F(VersionInfoTest, ProgramsOwnInformationComesFromTheResources) {
  // No Use call here: this test reads through the default source.
  const std::string program = GetModuleFileName();
  EXPECT_EQ(QueryUnderFirstTranslation(program, "ProductName"), "Kestravo");
  EXPECT_EQ(QueryUnderFirstTranslation(program, "ProductVersion"), "1.1.2");
  EXPECT_EQ(QueryUnderFirstTranslation(program, "SpecialBuild"), std::nullopt);
  EXPECT_EQ(GetFileVersionInfoSize("/bin/sh"), 0u);
}

TEST_F(VersionInfoTest, NoInformationGivesNoBlock) {
  Use(std::nullopt);
  EXPECT_EQ(GetFileVersionInfoSize("any"), 0u);
  std::uint32_t data[16];
  EXPECT_FALSE(GetFileVersionInfo("any", sizeof data, data));
}

TEST_F(VersionInfoTest, StringsWithoutTranslationTableAreNotReached) {
  TVersionInfo version = UsEnglish();
  version.HasTranslationTable = false;
  version.Translations.clear();
  Use(version);
  // The block exists and holds the strings, but without a translation the lookup cannot form their
  // path.
  EXPECT_GT(GetFileVersionInfoSize("any"), 0u);
  EXPECT_EQ(QueryUnderFirstTranslation("any", "ProductName"), std::nullopt);
}

TEST_F(VersionInfoTest, OnlyTheFirstTranslationCounts) {
  TVersionInfo version;
  version.HasTranslationTable = true;
  // 0x04B00407 leads to table 040704B0, which is listed second, so the order of the string tables
  // does not matter.
  version.Translations = {0x04B00407, 0x04E40409};
  version.StringTables = {{"040904E4", {{"ProductName", "English"}}},
                          {"040704B0", {{"ProductName", "Deutsch"}, {"SpecialBuild", "Test"}}}};
  Use(version);
  EXPECT_EQ(QueryUnderFirstTranslation("any", "ProductName"), "Deutsch");
  EXPECT_EQ(QueryUnderFirstTranslation("any", "SpecialBuild"), "Test");
}

TEST_F(VersionInfoTest, OtherLanguagesAreIgnored) {
  TVersionInfo version = UsEnglish();
  // The translation still asks for 040904E4, and the lookup does not fall back to another table.
  version.StringTables = {{"040704B0", {{"ProductName", "Deutsch"}}}};
  Use(version);
  EXPECT_EQ(QueryUnderFirstTranslation("any", "ProductName"), std::nullopt);
}

TEST_F(VersionInfoTest, LookupIgnoresCaseAndGivesTheTextsLength) {
  TVersionInfo version = UsEnglish();
  version.StringTables[0].Values.push_back({"LegalCopyright", "Copyright \xA9 2026"});
  Use(version);
  std::uint32_t size = GetFileVersionInfoSize("any");
  std::vector<std::uint32_t> block((size + 3) / 4);
  ASSERT_TRUE(GetFileVersionInfo("any", size, block.data()));
  void* value = nullptr;
  std::uint32_t length = 0;
  ASSERT_TRUE(
      VerQueryValue(block.data(), "\\stringfileinfo\\040904e4\\LEGALCOPYRIGHT", value, length));
  EXPECT_STREQ(static_cast<const char*>(value), "Copyright \xA9 2026");
  // Sixteen characters, the \xA9 being a single byte, and the terminating null.
  EXPECT_EQ(length, 17u);
  ASSERT_TRUE(VerQueryValue(block.data(), "\\VarFileInfo\\Translation", value, length));
  EXPECT_EQ(length, 4u);
  EXPECT_EQ(*static_cast<std::uint32_t*>(value), 0x04E40409u);
  EXPECT_FALSE(VerQueryValue(block.data(), "\\StringFileInfo\\040904E4\\Comments", value, length));
  // A path that stops at a table names no text and fails like an unknown name.
  EXPECT_FALSE(VerQueryValue(block.data(), "\\StringFileInfo\\040904E4", value, length));
}

TEST_F(VersionInfoTest, TooSmallABufferIsRefused) {
  Use(UsEnglish());
  std::uint32_t size = GetFileVersionInfoSize("any");
  // size / 4 + 1 words hold at least size bytes, so the refusal comes from the size passed, not
  // from the real buffer.
  std::vector<std::uint32_t> block(size / 4 + 1);
  EXPECT_FALSE(GetFileVersionInfo("any", size - 1, block.data()));
}

TEST_F(VersionInfoTest, EmptyTranslationTableIsNoTranslation) {
  TVersionInfo version = UsEnglish();
  version.Translations.clear();
  Use(version);
  EXPECT_EQ(QueryUnderFirstTranslation("any", "ProductName"), std::nullopt);
}

}  // namespace
