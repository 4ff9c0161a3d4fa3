/*
 * Checks the conversion of code page 1252 text to UTF-8, both into a new string and in place on
 * the tail of an existing one, and the search for the end of a run of ASCII.
 */
#include "platform/core/code_page_1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The ASCII runs are scanned a word at a time: a high byte at each place in
// and around a word must still be converted, and nothing around it lost.
TEST(CodePage1252Test, HighBytesAnywhereInAWordAreConverted) {
  for (std::size_t at = 0; at < 20; ++at) {
    std::string text(20, 'a');
    text[at] = '\x80';
    std::string expected(20, 'a');
    // One byte becomes three, so the result has 22 bytes and the letters behind it move by two.
    expected.replace(at, 1, "\xE2\x82\xAC");
    EXPECT_EQ(AsciiPrefixEnd(text), at);
    EXPECT_EQ(Cp1252ToUtf8(text), expected) << "euro sign at " << at;

    std::string tail = "fixed | " + text;
    // The prefix is 8 bytes long, so the conversion starts at the first byte of the text.
    MakeCp1252TailUtf8(tail, 8);
    EXPECT_EQ(tail, "fixed | " + expected);
  }
}

TEST(CodePage1252Test, ConvertsEveryKindOfByte) {
  const struct {
    std::string Bytes;
    std::string Utf8;
  } cases[] = {
      {"", ""},
      {"plain ASCII text, longer than a word", "plain ASCII text, longer than a word"},
      {"caf\xE9 na\xEFve", "caf\xC3\xA9 na\xC3\xAFve"},
      {"\x93quoted\x94 \x85", "\xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x80\xA6"},
      {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
      {"\xFF\xA0", "\xC3\xBF\xC2\xA0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp1252ToUtf8(c.Bytes), c.Utf8);
    std::string tail = "x" + c.Bytes;
    MakeCp1252TailUtf8(tail, 1);
    EXPECT_EQ(tail, "x" + c.Utf8);
  }
}

TEST(CodePage1252Test, AsciiPrefixEndStartsWhereItIsTold) {
  const std::string_view after = "\x80 ascii after the high byte";
  EXPECT_EQ(AsciiPrefixEnd(after, 1), after.size());
  // The high byte at 0 lies before the start; ten letters fill 1 to 10, and the next high byte
  // stands at 11.
  EXPECT_EQ(AsciiPrefixEnd("\x80"
                           "abcdefghij\x81"
                           "cd",
                           1),
            11u);
  // A start equal to the length is allowed and gives the length back.
  EXPECT_EQ(AsciiPrefixEnd("ab", 2), 2u);
}

}  // namespace
