// The settings file functions against files on disk.
#include "platform/core/private_profile.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Gives each test its own directory and settings path. The directory is made before the test body
// runs and removed after it, so one test's file cannot be read by another. The file itself is not
// created here; a test that needs one calls WriteFile first.
class PrivateProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name keeps the directories apart. A parameterised test's name holds a slash, as in
    // FindsTheValue/0, which adds a level to the path, so create_directories is needed to make the
    // parents too.
    Dir = std::filesystem::temp_directory_path() /
          ("kestravo_profile_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was cut short skips TearDown; what it left behind would upset the tests that
    // expect no file at the start.
    std::filesystem::remove_all(Dir);
    std::filesystem::create_directories(Dir);
    Path = (Dir / "KESTRAVO.INI").string();
  }
  void TearDown() override { std::filesystem::remove_all(Dir); }

  // Binary mode keeps "\n" and "\r\n" on disk exactly as given. The stream is a temporary, so it
  // is flushed and closed at the end of the statement, before the function under test opens the
  // file.
  void WriteFile(const std::string& bytes) { std::ofstream(Path, std::ios::binary) << bytes; }
  std::string ReadFile() {
    // Binary again, so that comparisons see the real line ends.
    std::ifstream in(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path Dir;
  std::string Path;
};

// Holds decoys for the reader: a commented-out HaveFile=7 ahead of the real line, and a second
// section whose name differs from the first only in case.
const char* const kSettings =
    "; written by hand\n"
    "[Network Config]\n"
    "NetShared=0\n"
    "\n"
    "[Activity Logger]\n"
    "  LastFile = \"C:\\WORK\\ALPHA.KVO\"  \n"
    ";HaveFile=7\n"
    "HaveFile=1\n"
    "Name='quoted'\n"
    "Inner=a \"b\" c\n"
    "\n"
    "[activity logger]\n"
    "Later=1\n";

struct TReadCase {
  const char* Section;
  const char* Key;
  const char* Expected;
};

// Takes the parameter through WithParamInterface because the fixture already derives from Test;
// TestWithParam would bring in a second Test base.
class ProfileReadTest : public PrivateProfileTest,
                        public ::testing::WithParamInterface<TReadCase> {};

TEST_P(ProfileReadTest, FindsTheValue) {
  WriteFile(kSettings);
  // "none" is the default passed in, so a row expecting "none" says that the key must not be
  // found.
  EXPECT_EQ(GetPrivateProfileString(GetParam().Section, GetParam().Key, "none", 255, Path),
            GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileReadTest,
    ::testing::Values(
        TReadCase{"Activity Logger", "LastFile", "C:\\WORK\\ALPHA.KVO"},  // blanks, quotes
        TReadCase{"ACTIVITY LOGGER", "lastfile", "C:\\WORK\\ALPHA.KVO"},  // any case
        TReadCase{"Activity Logger", "HaveFile", "1"},                    // comment skipped
        TReadCase{"Activity Logger", "Name", "quoted"},
        TReadCase{"Activity Logger", "Inner", "a \"b\" c"},
        TReadCase{"Activity Logger", "NetShared", "none"},  // in another section
        TReadCase{"Activity Logger", "Later", "none"},      // in a second section of that name
        TReadCase{"List Window", "LastWindowXPos", "none"}));

TEST_F(PrivateProfileTest, StringIsCutToTheBufferAndDefaultLosesTrailingBlanks) {
  WriteFile("[S]\nK=abcdef\n");
  // The size counts the terminating null, as in the Windows function: 4 leaves room for three
  // characters, "abc".
  EXPECT_EQ(GetPrivateProfileString("S", "K", "", 4, Path), "abc");
  EXPECT_EQ(GetPrivateProfileString("S", "K", "", 0, Path), "");
  EXPECT_EQ(GetPrivateProfileString("S", "Missing", "dflt  ", 255, Path), "dflt");
  EXPECT_EQ(GetPrivateProfileString("S", "K", "", 255, (Dir / "none.ini").string()), "");
}

TEST_F(PrivateProfileTest, ReadsFilesWithWindowsLineEnds) {
  WriteFile("[S]\r\nK=v\r\nN=-3\r\n");
  // The carriage return belongs to the line end; kept, it would make the value "v\r".
  EXPECT_EQ(GetPrivateProfileString("S", "K", "", 255, Path), "v");
  EXPECT_EQ(GetPrivateProfileInt("S", "N", 0, Path), -3);
}

struct TIntCase {
  const char* Value;
  int Expected;
};

class ProfileIntTest : public PrivateProfileTest, public ::testing::WithParamInterface<TIntCase> {};

TEST_P(ProfileIntTest, ReadsTheLeadingSignedDecimalNumber) {
  WriteFile(std::string("[S]\nK=") + GetParam().Value + "\n");
  EXPECT_EQ(GetPrivateProfileInt("S", "K", 99, Path), GetParam().Expected) << GetParam().Value;
}

// The default 99 comes back for an empty value but not for "abc", which is found and reads as 0.
// "0x10" stops at the x. 4294967297 is 2^32 + 1 and wraps to 1 in 32 bits.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileIntTest,
                         ::testing::Values(TIntCase{"12", 12}, TIntCase{"-5", -5},
                                           TIntCase{"+3", 3}, TIntCase{"12abc", 12},
                                           TIntCase{"abc", 0}, TIntCase{"0x10", 0},
                                           TIntCase{"", 99}, TIntCase{"-2147483648", INT_MIN},
                                           TIntCase{"4294967297", 1}));

TEST_F(PrivateProfileTest, MissingKeyOrFileGivesTheDefaultNumber) {
  WriteFile("[S]\nK=1\n");
  EXPECT_EQ(GetPrivateProfileInt("S", "Other", INT_MIN, Path), INT_MIN);
  EXPECT_EQ(GetPrivateProfileInt("S", "K", 5, (Dir / "none.ini").string()), 5);
}

TEST_F(PrivateProfileTest, WriteChangesOnlyTheKeysLine) {
  WriteFile(kSettings);
  ASSERT_TRUE(WritePrivateProfileString("activity logger", "HAVEFILE", "0", Path));
  std::string expected = kSettings;
  // Both strings are 10 characters long, and the search passes over ";HaveFile=7". The file's own
  // spelling of the key stays, though the call asked for HAVEFILE.
  expected.replace(expected.find("HaveFile=1"), 10, "HaveFile=0");
  EXPECT_EQ(ReadFile(), expected);
}

TEST_F(PrivateProfileTest, WriteAddsAKeyAtTheEndOfItsSection) {
  WriteFile("[A]\nX=1\n\n[B]\nY=2\n");
  ASSERT_TRUE(WritePrivateProfileString("A", "Z", "3", Path));
  ASSERT_TRUE(WritePrivateProfileString("B", "W", "4", Path));
  // Z goes above the blank line that parts the two sections, not below it.
  EXPECT_EQ(ReadFile(), "[A]\nX=1\nZ=3\n\n[B]\nY=2\nW=4\n");
}

TEST_F(PrivateProfileTest, WriteAddsTheSectionAndKeepsTheFilesLineEnds) {
  // The last line has no line end, so the writer must finish it before adding a blank line and the
  // new header, all with the "\r\n" already used in the file.
  WriteFile("[A]\r\nX=1");
  ASSERT_TRUE(WritePrivateProfileString("List Window", "LastWindowXPos", "-32000", Path));
  EXPECT_EQ(ReadFile(), "[A]\r\nX=1\r\n\r\n[List Window]\r\nLastWindowXPos=-32000\r\n");
  EXPECT_EQ(GetPrivateProfileInt("List Window", "LastWindowXPos", 0, Path), -32000);
}

TEST_F(PrivateProfileTest, WriteCreatesTheFile) {
  ASSERT_TRUE(WritePrivateProfileString("Activity Logger", "LastFile", "/home/ann/a.kvo", Path));
  EXPECT_EQ(GetPrivateProfileString("Activity Logger", "LastFile", "", 255, Path),
            "/home/ann/a.kvo");
  // The second write must keep the key stored by the first.
  ASSERT_TRUE(WritePrivateProfileString("Activity Logger", "HaveFile", "1", Path));
  EXPECT_EQ(GetPrivateProfileInt("Activity Logger", "HaveFile", 0, Path), 1);
  EXPECT_EQ(GetPrivateProfileString("Activity Logger", "LastFile", "", 255, Path),
            "/home/ann/a.kvo");
}

TEST_F(PrivateProfileTest, WriteReportsFailure) {
  EXPECT_FALSE(
      WritePrivateProfileString("S", "K", "v", (Dir / "no such dir" / "KESTRAVO.INI").string()));
  // A line break in the value would spill its rest onto a line of its own, so the write is
  // refused.
  EXPECT_FALSE(WritePrivateProfileString("S", "K", "two\nlines", Path));
  EXPECT_FALSE(WritePrivateProfileString("", "K", "v", Path));
  // The refused writes must not leave an empty file behind either.
  EXPECT_FALSE(std::filesystem::exists(Path));
}

}  // namespace
