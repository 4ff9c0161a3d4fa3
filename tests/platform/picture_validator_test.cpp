// Picture masks as the date, time and delimiter fields use them.
#include "platform/core/picture_validator.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Types `keys` one by one at the end of the text, as an edit does: a key the
// validator refuses leaves the text as it was.
std::string Type(TPXPictureValidator& validator, const std::string& keys,
                 bool suppressFill = false) {
  std::string text;
  for (char key : keys) {
    std::string candidate = text + key;
    if (validator.IsValidInput(candidate, suppressFill))
      text = candidate;
  }
  return text;
}

struct TTypingCase {
  const char* Picture;
  const char* Keys;
  bool SuppressFill;
  const char* Text;
};

void PrintTo(const TTypingCase& c, std::ostream* out) {
  *out << c.Picture << " typing \"" << c.Keys << "\"" << (c.SuppressFill ? " without fill" : "");
}

class PictureTypingTest : public ::testing::TestWithParam<TTypingCase> {};

TEST_P(PictureTypingTest, GivesTheText) {
  TPXPictureValidator validator(GetParam().Picture);
  EXPECT_EQ(Type(validator, GetParam().Keys, GetParam().SuppressFill), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(
    DateAndTime, PictureTypingTest,
    ::testing::Values(
        TTypingCase{"##/##/####", "12", false, "12/"},  // the literal comes by itself
        TTypingCase{"##/##/####", "12052024", false, "12/05/2024"},
        TTypingCase{"##/##/####", "120520241", false, "12/05/2024"},  // no more than the picture
        TTypingCase{"##/##/####", "12/05", false,
                    "12/05/"},                              // a typed "/" after the fill is refused
        TTypingCase{"##/##/####", "1a2.0", false, "12/0"},  // not digits
        TTypingCase{"##/##/####", "12/05/2024", true, "12/05/2024"},
        TTypingCase{"##/##/####", "1205", true, "12"},  // without fill the literal must be typed
        TTypingCase{"##:## &M", "0914am", false, "09:14 AM"},
        TTypingCase{"##:## &M", "0914 p", false, "09:14 PM"},  // the blank was filled
        TTypingCase{"##:## &M", "09145", false, "09:14 "},
        TTypingCase{"##:## &M", "09:14 am", true, "09:14 AM"},  // "m" taken as the literal "M"
        TTypingCase{"##:## &M", "09:14 aX", true, "09:14 A"}));

TEST(PictureValidator, ChangesInTheMiddleMustKeepTheShape) {
  TPXPictureValidator date("##/##/####");
  std::string deletedDigit = "12/5/2024";
  EXPECT_FALSE(date.IsValidInput(deletedDigit, true));
  EXPECT_EQ(deletedDigit, "12/5/2024");  // a refused text is left alone
  std::string deletedLast = "12/05/202";
  EXPECT_TRUE(date.IsValidInput(deletedLast, true));
  EXPECT_EQ(deletedLast, "12/05/202");
  std::string overtyped = "12/15/2024";
  EXPECT_TRUE(date.IsValidInput(overtyped, true));
  std::string literalOvertyped = "12705/2024";
  EXPECT_FALSE(date.IsValidInput(literalOvertyped, true));
  // Deleting the literal just filled in: asked without fill, it stays deleted.
  std::string backToDigits = "12";
  EXPECT_TRUE(date.IsValidInput(backToDigits, true));
  EXPECT_EQ(backToDigits, "12");
}

TEST(PictureValidator, PastedTextIsCheckedLikeTypedText) {
  TPXPictureValidator time("##:## &M");
  std::string pasted = "11:30 pm";
  EXPECT_TRUE(time.IsValidInput(pasted, false));
  EXPECT_EQ(pasted, "11:30 PM");
  std::string tooLong = "11:30 PMX";
  EXPECT_FALSE(time.IsValidInput(tooLong, false));
  std::string withoutLiterals = "1130";
  EXPECT_FALSE(time.IsValidInput(withoutLiterals, false));
}

TEST(PictureValidator, IsValidWantsTheWholePictureOrNothing) {
  TPXPictureValidator date("##/##/####");
  EXPECT_TRUE(date.IsValid("31/12/1999"));
  EXPECT_TRUE(date.IsValid(""));
  EXPECT_FALSE(date.IsValid("31/12/199"));
  EXPECT_FALSE(date.IsValid("31/12"));  // no fill when judging
  TPXPictureValidator time("##:## &M");
  EXPECT_TRUE(time.IsValid("09:14 am"));
  EXPECT_FALSE(time.IsValid("09:14 1M"));
}

TEST(PictureValidator, AnyCharacterTakesOneCharacterOrNone) {
  TPXPictureValidator delimiter("@");
  for (std::string one : {";", " ", "\t", "#", "\xE9"}) {
    EXPECT_TRUE(delimiter.IsValidInput(one, false)) << one;
    EXPECT_TRUE(delimiter.IsValid(one)) << one;
  }
  std::string two = ";;";
  EXPECT_FALSE(delimiter.IsValidInput(two, false));
  EXPECT_TRUE(delimiter.IsValid(""));
}

TEST(PictureValidator, LettersOfCodePage1252TurnUpperCase) {
  TPXPictureValidator letter("&");
  for (auto [typed, shown] : {std::pair{"\xE9", "\xC9"},
                              {"\x9A", "\x8A"},
                              {"\xFF", "\x9F"},
                              {"\xDF", "\xDF"},
                              {"Q", "Q"}}) {
    std::string text = typed;
    EXPECT_TRUE(letter.IsValidInput(text, false)) << typed;
    EXPECT_EQ(text, shown);
  }
  for (std::string notLetter : {"1", " ", "\xD7", "\xF7", "-"}) {
    EXPECT_FALSE(letter.IsValidInput(notLetter, false)) << notLetter;
  }
}

TEST(PictureValidator, WithoutAutoFillLiteralsAreTyped) {
  TPXPictureValidator date("##/##/####", false);
  EXPECT_EQ(Type(date, "12/05/2024"), "12/05/2024");
  EXPECT_EQ(Type(date, "1205"), "12");
}

}  // namespace
