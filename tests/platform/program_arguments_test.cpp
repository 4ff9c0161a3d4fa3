/*
 * Runs the command line reader on made-up argument lists and checks what it returns and prints.
 * ReadWords puts the program name in front, catches both output streams in strings and hands back
 * a TRun, which the table test compares row by row. The last test instead looks at the desktop
 * file name that the reader leaves in QGuiApplication.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gui/program_arguments.h"

namespace {

constexpr TProgramIdentity kIdentity{
    "kestravo", "9.8.7", "Times pieces of work.", "org.example.Kestravo", "FILE", "A log to open."};

struct TRun {
  TProgramArguments Arguments;
  std::string Out;
  std::string Err;
};

TRun ReadWords(std::vector<const char*> words) {
  // argv[0] is the program's own name; without it the first word would be taken for that name.
  words.insert(words.begin(), "kestravo");
  std::ostringstream out, err;
  TRun run;
  run.Arguments =
      ReadProgramArguments(kIdentity, static_cast<int>(words.size()), words.data(), out, err);
  run.Out = out.str();
  run.Err = err.str();
  return run;
}

TEST(ProgramArgumentsTest, HelpAndVersionEndTheProgramAndAWrongLineSaysWhy) {
  const struct {
    std::vector<const char*> Words;
    std::optional<int> ExitCode;
    std::string Out;  // a part of what is printed
    std::string Err;
    std::string File;
  } cases[] = {
      {{}, std::nullopt, "", "", ""},
      {{"work.kvo"}, std::nullopt, "", "", "work.kvo"},
      {{"--", "--odd.kvo"}, std::nullopt, "", "", "--odd.kvo"},
      {{"--version"}, 0, "kestravo 9.8.7\n", "", ""},
      {{"--help"}, 0, "Times pieces of work.", "", ""},
      {{"-h"}, 0, "[FILE]", "", ""},
      {{"--colour"}, 2, "", "kestravo: Unknown option 'colour'.", ""},
      {{"a.kvo", "b.kvo"}, 2, "", "kestravo: one file at most", ""},
  };
  for (const auto& c : cases) {
    const TRun run = ReadWords(c.Words);
    const std::string what = c.Words.empty() ? "(none)" : c.Words[0];
    EXPECT_EQ(run.Arguments.ExitCode, c.ExitCode) << what;
    // Searching for an empty string succeeds at position 0, so this proves nothing for rows that
    // expect no output; the comparisons with "" below cover those.
    EXPECT_NE(run.Out.find(c.Out), std::string::npos) << what << ": " << run.Out;
    EXPECT_NE(run.Err.find(c.Err), std::string::npos) << what << ": " << run.Err;
    if (c.Out.empty()) {
      EXPECT_EQ(run.Out, "") << what;
    }
    if (c.Err.empty()) {
      EXPECT_EQ(run.Err, "") << what;
    }
    EXPECT_EQ(run.Arguments.File, c.File) << what;
  }
}

TEST(ProgramArgumentsTest, TheDesktopEntryIsNamedForTheWindowSystem) {
  // Called only for its effect on QGuiApplication; the result is dropped.
  ReadWords({});
  EXPECT_EQ(QGuiApplication::desktopFileName().toStdString(), "org.example.Kestravo");
}

}  // namespace
