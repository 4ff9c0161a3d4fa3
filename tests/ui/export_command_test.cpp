/*
 * Runs the main window's Export command from end to end: options dialog, save dialog, written
 * file. A test first opens a log, then RunExport prepares the answers to both dialogs and sends
 * the command. The outcome is read from the files in the test's folder, the message boxes,
 * LogOptions and the save dialog requests kept by RunExport. The new options are stored in the log
 * between the two dialogs, so cancelling the second keeps them, and failing to store them ends the
 * command before it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli/run_cli.h"
#include "log/log_options.h"
#include "platform/gui/open_save_dialog.h"
#include "platform/testing/dialog_driver.h"
#include "platform/testing/file_dialog_script.h"
#include "res/resource_ids.h"
#include "tests/ui/gauge_recorder.h"
#include "tests/ui/whole_log_fixture.h"

namespace {

using TAction = std::function<void(TDialogDriver&)>;

// One backspace is enough because a box holds at most one character. The box is enabled only while
// its "other" choice is set, so that choice has to be clicked first.
void ClearBox(TDialogDriver& dialog, int id) {
  dialog.PressKey(VK_END, false, id);
  dialog.PressKey(VK_BACK, false, id);
}

class ExportCommandTest : public WholeLogTest {
 protected:
  // Runs Export: `options` inside the options dialog before OK, then the
  // save dialog's answer (empty: Cancel).
  void RunExport(const TAction& options, const std::string& answer, int fileType = 0) {
    TDialogScript dialogs;
    dialogs.Then([&](TDialogDriver& dialog) {
      options(dialog);
      // An action may have ended the dialog itself, as the Cancel test does, and then there is no
      // OK left to click.
      if (dialog.IsRunning())
        dialog.Click(IDOK);
    });
    // Prepared before the command is sent, as both dialogs open and close while SendCommand runs.
    TFileDialogScript files;
    if (answer.empty()) {
      files.Cancel();
    } else {
      // File types count from 1 in the order of the filter: 2 is CSV and 3 is JSON.
      files.Answer(answer, fileType);
    }
    SendCommand(*Window, IDM_FILE_EXPORT);
    // Copied out because the script goes away at the end of this method.
    FileDialogs = files.Shown();
  }

  // The names in the test's folder.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Dir.Path()))
      names.push_back(entry.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted to be comparable.
    std::sort(names.begin(), names.end());
    return names;
  }

  // The save dialogs of the latest RunExport only; empty if the command ended before asking for a
  // file.
  std::vector<TFileDialogScript::TRequest> FileDialogs;
};

const TAction kJustOk = [](TDialogDriver&) {};

TEST_F(ExportCommandTest, ExportsWithTheOptionsOfANewLog) {
  OpenLogWith({MakeEntry(2, 3, 1995, 9, 0, 10, 30, "Design review"),
               MakeEntry(2, 3, 1995, 13, 15, 14, 0, "Phone call")},
              "ALPHA.KVO");
  TGaugeRecorder gauges;
  // The name is given without an extension, and the file is found as alpha.txt. The last row adds
  // up the durations: 1:30 and 0:45 make 2:15.
  RunExport(kJustOk, Dir.File("alpha"));

  EXPECT_EQ(ReadFileBytes(Dir.File("alpha.txt")),
            "Date,Start Time,Stop Time,Duration,Activity\r\n"
            "02/03/1995,09:00 AM,10:30 AM,1:30,Design review\r\n"
            "02/03/1995,01:15 PM,02:00 PM,0:45,Phone call\r\n"
            ",,,2:15,Total Project Duration\r\n");
  ASSERT_EQ(FileDialogs.size(), 1u);
  const TFileDialogScript::TRequest& request = FileDialogs[0];
  EXPECT_TRUE(request.Save);
  // Today's text file first, and shown first.
  EXPECT_EQ(request.Filter,
            "Text Files (*.txt)|*.txt|CSV Files, UTF-8 (*.csv)|*.csv|JSON Files (*.json)|*.json|");
  EXPECT_EQ(request.FilterIndex, 1);
  EXPECT_EQ(request.DefExt, "txt");
  EXPECT_EQ(request.FileName, "ALPHA.TXT");
  EXPECT_EQ(request.InitialDir, "");
  EXPECT_TRUE(request.Flags & OFN_PATHMUSTEXIST);
  EXPECT_TRUE(request.Flags & OFN_HIDEREADONLY);
  EXPECT_FALSE(request.Flags & OFN_OVERWRITEPROMPT);

  // The gauge starts at 0 and moves on by one for each of the two entries.
  EXPECT_EQ(gauges.Shown("Exporting Activity Log"), (std::vector<int>{0, 1, 2}));
  ASSERT_FALSE(gauges.Paints().empty());
  // The wait cursor must be on both windows while the gauge is painted, and the arrow back once
  // the command is done.
  EXPECT_EQ(gauges.Paints().back().OwnerCursor, IDC_WAIT);
  EXPECT_EQ(gauges.Paints().back().WindowCursor, IDC_WAIT);
  EXPECT_EQ(Window->GetCursor(), IDC_ARROW);
  EXPECT_TRUE(Boxes.Shown().empty());
}

TEST_F(ExportCommandTest, TheFileTypeChosenGivesTheKindAndItsExtension) {
  // The comma and the quotes in the activity test the escaping: CSV encloses the field in quotes
  // and doubles the inner ones, JSON puts a backslash before them. 09:00 to 10:30 gives the 90
  // minutes in both.
  OpenLogWith({MakeEntry(2, 3, 1995, 9, 0, 10, 30, "Design, \"review\"")}, "ALPHA.KVO");
  const struct {
    int FileType;
    const char* Name;
    std::string Text;
  } cases[] = {
      {2, "alpha.csv",
       "Date,Start Time,Stop Time,Minutes,Duration,Activity\r\n"
       "1995-03-02,09:00,10:30,90,1:30,\"Design, \"\"review\"\"\"\r\n"},
      {3, "alpha.json",
       "[\n  {\"entry\": 1, \"start\": \"1995-03-02T09:00:00+00:00\", "
       "\"end\": \"1995-03-02T10:30:00+00:00\", \"minutes\": 90, "
       "\"text\": \"Design, \\\"review\\\"\"}\n]\n"},
  };
  for (const auto& c : cases) {
    RunExport(kJustOk, Dir.File("alpha"), c.FileType);
    EXPECT_EQ(ReadFileBytes(Dir.File(c.Name)), c.Text) << c.Name;
  }
  EXPECT_TRUE(Boxes.Shown().empty());
}

// The options chosen in the dialog give the file, and the header, that the
// tool gives for the same options.
TEST_F(ExportCommandTest, WritesWhatTheToolWritesForTheSameOptions) {
  // Each case spells out all six options for the tool, so that the result does not hang on the
  // tool's own defaults.
  const struct {
    const char* What;
    TAction Choose;
    std::vector<std::string> ToolOptions;
  } cases[] = {
      {"tab, bar, no headers or duration, returns removed",
       [](TDialogDriver& d) {
         d.Click(IDC_FIELD_TAB);
         d.Click(IDC_RECORD_OTHER);
         ClearBox(d, IDC_RECORD_OTHER_CHAR);
         d.Type(IDC_RECORD_OTHER_CHAR, "|");
         // The switches are toggles. A new log has headers, duration and total on and returns
         // kept, so a click turns the headers off but the removal of returns on.
         d.Click(IDC_FIELD_HEADERS);
         d.Click(IDC_REMOVE_RETURNS);
         d.Click(IDC_INCLUDE_DURATION);
       },
       {"--field", "tab", "--record", "|", "--no-headers", "--remove-returns", "--no-duration",
        "--total"}},
      {"zero byte between fields, comma after records, no total",
       [](TDialogDriver& d) {
         d.Click(IDC_FIELD_OTHER);
         // An "other" choice with an empty box stands for the zero byte.
         ClearBox(d, IDC_FIELD_OTHER_CHAR);
         d.Click(IDC_RECORD_COMMA);
         d.Click(IDC_INCLUDE_TOTAL);
       },
       {"--field", "", "--record", "comma", "--headers", "--keep-returns", "--duration",
        "--no-total"}},
  };
  for (const auto& c : cases) {
    // The entries hold a line break, delimiter characters inside a text, an empty activity and a
    // duration of zero, and the earliest one is added last.
    const std::string log = OpenLogWith({MakeEntry(2, 3, 1995, 9, 0, 10, 30, "alpha\r\nbeta"),
                                         MakeEntry(3, 3, 1995, 23, 0, 23, 59, "x,y;z|w"),
                                         MakeEntry(1, 3, 1995, 8, 5, 8, 5, "")});
    // Copied before the window exports, so that both sides start from the same bytes and the
    // headers can be compared afterwards. The second case finds the copy of the first, hence the
    // overwriting.
    const std::string copy = Dir.File("tool.kvo");
    std::filesystem::copy_file(log, copy, std::filesystem::copy_options::overwrite_existing);
    RunExport(c.Choose, Dir.File("window.txt"));
    ASSERT_TRUE(Boxes.Shown().empty()) << c.What;
    // Closed as the tool leaves its log, with the end of the entry area.
    ASSERT_TRUE(Window->CloseLog());

    std::vector<std::string> args = {"export", copy, Dir.File("tool.txt")};
    args.insert(args.end(), c.ToolOptions.begin(), c.ToolOptions.end());
    std::ostringstream out, err;
    ASSERT_EQ(cli::RunCli(args, out, err), 0) << err.str();
    EXPECT_EQ(ReadFileBytes(Dir.File("window.txt")), ReadFileBytes(Dir.File("tool.txt"))) << c.What;
    EXPECT_EQ(ReadFileBytes(log), ReadFileBytes(copy)) << c.What;
  }
}

TEST_F(ExportCommandTest, CancelInTheSaveDialogKeepsTheNewOptionsAndWritesNoFile) {
  const std::string path = OpenLogWith({MakeEntry(2, 3, 1995, 9, 0, 10, 0, "a")});
  TGaugeRecorder gauges;
  RunExport(
      [](TDialogDriver& d) {
        d.Click(IDC_FIELD_TAB);
        d.Click(IDC_INCLUDE_TOTAL);
      },
      "");
  EXPECT_EQ(FileDialogs.size(), 1u);
  EXPECT_EQ(Files(), std::vector<std::string>{"test.kvo"});
  // No gauge was painted, so the export itself never began.
  EXPECT_TRUE(gauges.Paints().empty());

  OpenLog(path);  // the header as the file holds it
  EXPECT_EQ(LogOptions.FieldDelimiter, '\t');
  EXPECT_EQ(LogOptions.IncludeTotalDuration, 0);
  EXPECT_EQ(LogOptions.EntryCount, 1u);
}

TEST_F(ExportCommandTest, CancelInTheOptionsDialogChangesNothing) {
  const std::string path = OpenLogWith({MakeEntry(2, 3, 1995, 9, 0, 10, 0, "a")});
  const std::string before = ReadFileBytes(path);
  RunExport(
      [](TDialogDriver& d) {
        d.Click(IDC_FIELD_TAB);
        d.Click(IDCANCEL);
      },
      Dir.File("out.txt"));
  EXPECT_TRUE(FileDialogs.empty());
  EXPECT_EQ(ReadFileBytes(path), before);
  EXPECT_EQ(LogOptions.FieldDelimiter, ',');
  EXPECT_EQ(Files(), std::vector<std::string>{"test.kvo"});
}

TEST_F(ExportCommandTest, AnExistingFileIsReplacedWithoutAQuestion) {
  OpenLogWith({MakeEntry(2, 3, 1995, 9, 0, 10, 0, "a")});
  // Longer than the new export, so that any old text left at the end of the file would show in the
  // comparison.
  WriteFileBytes(Dir.File("out.txt"), "an older export that is longer than the new one\r\n");
  RunExport([](TDialogDriver& d) { d.Click(IDC_FIELD_HEADERS); }, Dir.File("out.txt"));
  EXPECT_TRUE(Boxes.Shown().empty());
  EXPECT_EQ(ReadFileBytes(Dir.File("out.txt")),
            "02/03/1995,09:00 AM,10:00 AM,1:00,a\r\n,,,1:00,Total Project Duration\r\n");
}

TEST_F(ExportCommandTest, DamagedLogIsReportedAndLeavesNoFile) {
  const std::string path = OpenLogWith(
      {MakeEntry(2, 3, 1995, 9, 0, 10, 0, "a"), MakeEntry(3, 3, 1995, 9, 0, 10, 0, "b")});
  // Damaged only after the log is open, so that the fault is met by the export and not by opening.
  // The first entry is still good, which is why the message must name entry 2 of 2.
  DamageLastEntry(path);
  RunExport(kJustOk, Dir.File("out.txt"));
  ASSERT_EQ(Boxes.Shown().size(), 1u);
  EXPECT_EQ(Boxes.Shown()[0].Caption, "File Error");
  // Masks out all but the icon, so the buttons of the box are left open.
  EXPECT_EQ(Boxes.Shown()[0].Type & MB_ICONMASK, MB_ICONSTOP);
  EXPECT_NE(Boxes.Shown()[0].Text.find("entry 2 of 2"), std::string::npos) << Boxes.Shown()[0].Text;
  EXPECT_EQ(Files(), std::vector<std::string>{"test.kvo"});
  EXPECT_EQ(Window->GetCursor(), IDC_ARROW);
}

TEST_F(ExportCommandTest, OptionsThatCannotBeStoredAreReportedAndNotTaken) {
  const std::string path = OpenLogWith({MakeEntry(2, 3, 1995, 9, 0, 10, 0, "a")});
  // With the log's file gone, the header cannot be written. The command must then keep the comma
  // in memory, not ask for a file name and leave the folder empty.
  std::filesystem::remove(path);
  RunExport([](TDialogDriver& d) { d.Click(IDC_FIELD_TAB); }, Dir.File("out.txt"));
  ASSERT_EQ(Boxes.Shown().size(), 1u);
  EXPECT_EQ(Boxes.Shown()[0].Caption, "File Error");
  EXPECT_EQ(LogOptions.FieldDelimiter, ',');
  EXPECT_TRUE(FileDialogs.empty());
  EXPECT_TRUE(Files().empty());
}

}  // namespace
