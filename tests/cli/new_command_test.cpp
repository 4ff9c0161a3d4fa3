/*
 * Checks the log files that the new command creates and the cases in which it must create none.
 * Successful results are compared with the bytes StoreLog returns for a log made through the
 * store, and refusals are checked by exit code and message.
 */
#include <filesystem>

#include "tests/cli/cli_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using NewCommandTest = CliTest;

TEST_F(NewCommandTest, MakesTheBytesOfTheWindowProgramsNewAndClose) {
  // "é" is one byte of code page 1252 and two of UTF-8.
  const TCliRun run = Run({"new", "@tool.kvo", "Caf\xC3\xA9", "Jo"});
  ASSERT_EQ(run.Code, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(ReadFileBytes(Dir.File("tool.kvo")), StoreLog("store.kvo", "Caf\xE9", "Jo", {}));
}

TEST_F(NewCommandTest, NameAndOwnerAreOptional) {
  ASSERT_EQ(Run({"new", "@tool.kvo"}).Code, 0);
  // Leaving out the name and owner must give the same bytes as storing both empty.
  EXPECT_EQ(ReadFileBytes(Dir.File("tool.kvo")), StoreLog("store.kvo", "", "", {}));
}

TEST_F(NewCommandTest, RefusesToReplaceAnExistingFile) {
  WriteFileBytes(Dir.File("old.kvo"), "keep me");
  const TCliRun run = Run({"new", "@old.kvo", "Abc"});
  ExpectErrorLine(run, 1,
                  "The file " + Dir.File("old.kvo") + " exists already; it is not replaced.");
  // The old content is not a log at all, so its survival shows that the file was not rewritten.
  EXPECT_EQ(ReadFileBytes(Dir.File("old.kvo")), "keep me");
}

TEST_F(NewCommandTest, NamesHoldAtMost49Characters) {
  // Tests both sides of the limit: 49 characters pass for name and owner, 50 fail for each, and a
  // refused name leaves no file behind.
  const std::string longest(49, 'n');
  ASSERT_EQ(Run({"new", "@ok.kvo", longest, longest}).Code, 0);

  ExpectErrorLine(Run({"new", "@name.kvo", longest + "n"}), 1,
                  "The project name holds more than 49 characters.");
  ExpectErrorLine(Run({"new", "@owner.kvo", "Abc", longest + "n"}), 1,
                  "The project owner holds more than 49 characters.");
  EXPECT_FALSE(std::filesystem::exists(Dir.File("name.kvo")));
  EXPECT_FALSE(std::filesystem::exists(Dir.File("owner.kvo")));
}

TEST_F(NewCommandTest, LimitCountsCharactersNotUtf8Bytes) {
  // 49 "é": 98 bytes of UTF-8, 49 of code page 1252.
  std::string name;
  for (int i = 0; i < 49; ++i)
    name += "\xC3\xA9";
  EXPECT_EQ(Run({"new", "@accented.kvo", name}).Code, 0);
}

TEST_F(NewCommandTest, RefusesCharactersOutsideTheCodePage) {
  const TCliRun run = Run({"new", "@greek.kvo", "\xCE\xA9mega"});
  ExpectErrorLine(run, 1,
                  "The project name holds the character \"\xCE\xA9\" (U+03A9), which code page "
                  "1252 cannot hold.");
  // The conversion fails before any file is made.
  EXPECT_FALSE(std::filesystem::exists(Dir.File("greek.kvo")));
}

TEST_F(NewCommandTest, FailsOnAFolderThatDoesNotExist) {
  const TCliRun run = Run({"new", "@missing/new.kvo"});
  EXPECT_EQ(run.Code, 1);
  EXPECT_NE(run.Err.find("cannot be opened"), std::string::npos) << run.Err;
}

}  // namespace
