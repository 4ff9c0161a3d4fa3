/*
 * Checks how the tool reads its command line: the refusal of wrong words, the help and version
 * texts, and the double dash that ends the options. The runs go through the fixture, which
 * captures the exit code and both output streams.
 */
#include "tests/cli/cli_fixture.h"

namespace {

using CommandLineTest = CliTest;

// Exit code 2 marks a wrong command line, apart from the 1 of a refused entry. Options must match
// exactly and belong to the command: list knows --duration, but neither --durations nor info's use
// of it passes.
TEST_F(CommandLineTest, WrongCommandLinesExitWith2AndAHint) {
  const struct {
    std::vector<std::string> Args;
    std::string Line;
  } cases[] = {
      {{}, "no command given"},
      {{"frobnicate", "@log.kvo"}, "unknown command 'frobnicate'"},
      {{"list"}, "list: too few arguments"},
      {{"add", "@log.kvo", "02/03/1995", "09:00 AM"}, "add: too few arguments"},
      {{"new", "@log.kvo", "a", "b", "c"}, "new: too many arguments"},
      {{"list", "@log.kvo", "--durations"}, "list: unknown option --durations"},
      {{"info", "@log.kvo", "--duration"}, "info: unknown option --duration"},
      {{"list", "@log.kvo", "--duration=yes"}, "list: --duration takes no value"},
      {{"export", "@log.kvo", "@out.txt", "--field"}, "export: --field needs a value"},
      {{"export", "@log.kvo", "@out.txt", "--format", "xml"},
       "export: --format takes text, csv or json"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Line);
    ExpectErrorLine(Run(c.Args), 2, c.Line + " (see kestravo-log --help)");
  }
}

TEST_F(CommandLineTest, HelpListsEveryCommand) {
  const TCliRun run = Run({"--help"});
  EXPECT_EQ(run.Code, 0);
  EXPECT_EQ(run.Err, "");
  for (const char* command : {"new FILE", "add FILE", "list FILE", "info FILE", "export FILE",
                              "sort FILE", "check FILE"}) {
    // Searched with its FILE argument, so the bare word elsewhere in the help is not enough.
    EXPECT_NE(run.Out.find(command), std::string::npos) << command;
  }
}

TEST_F(CommandLineTest, VersionIsTheProjectVersion) {
  const TCliRun run = Run({"--version"});
  EXPECT_EQ(run.Code, 0);
  EXPECT_EQ(run.Out, "kestravo-log " KESTRAVO_VERSION "\n");
  EXPECT_EQ(run.Err, "");
}

// The double dash itself is not stored, as the listed activity shows.
TEST_F(CommandLineTest, DoubleDashLetsATextBeginWithDashes) {
  ASSERT_EQ(Run({"new", "@log.kvo"}).Code, 0);
  ASSERT_EQ(
      Run({"add", "@log.kvo", "02/03/1995", "09:00 AM", "10:00 AM", "--", "--verbose fix"}).Code,
      0);
  EXPECT_EQ(Run({"list", "@log.kvo"}).Out, "02/03/1995 | 09:00 AM | 10:00 AM | --verbose fix\n");
}

}  // namespace
