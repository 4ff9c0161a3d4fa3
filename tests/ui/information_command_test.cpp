/*
 * Sends the Information command to a main window with a log open and checks the dialog that
 * follows, or the error box shown in its place. A script for the dialog is queued before the
 * command is sent, because the dialog has been read and closed by the time SendCommand returns.
 * Most tests go through ShownSummary, which hands back the field texts by control id. The logs are
 * made of entries with known times, so the expected totals can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <map>

#include "log/log_options.h"
#include "platform/testing/dialog_driver.h"
#include "res/resource_ids.h"
#include "tests/ui/gauge_recorder.h"
#include "tests/ui/whole_log_fixture.h"

namespace {

// The fields ShownSummary reads and the keys of its map: at() throws for an id that is not listed
// here.
constexpr int kValueIds[] = {IDC_INFO_PROJECT,    IDC_INFO_OWNER,      IDC_INFO_COUNT,
                             IDC_INFO_FIRST_DATE, IDC_INFO_FIRST_TIME, IDC_INFO_LAST_DATE,
                             IDC_INFO_LAST_TIME,  IDC_INFO_TOTAL};

class InformationCommandTest : public WholeLogTest {
 protected:
  // Runs the command and reads the dialog's value fields; empty when no
  // dialog ran.
  std::map<int, std::string> ShownSummary() {
    std::map<int, std::string> shown;
    TDialogScript dialogs;
    dialogs.Then([&](TDialogDriver& dialog) {
      for (int id : kValueIds)
        shown[id] = dialog.GetText(id);
      dialog.Click(IDOK);
    });
    SendCommand(*Window, IDM_INFORMATION);
    EXPECT_EQ(dialogs.LeftOpen(), 0);
    // The caption is checked only if a dialog was read, so a test that expects none can use the
    // empty map as its result.
    if (!shown.empty()) {
      EXPECT_EQ(dialogs.Shown(), std::vector<std::string>{"Activity Log Information"});
    }
    return shown;
  }
};

TEST_F(InformationCommandTest, ShowsTheSummaryOfTheEntriesInFileOrder) {
  // The second entry is dated before the first: first and last are positions.
  const std::string path = OpenLogWith(
      {MakeEntry(3, 3, 1995, 9, 0, 9, 45, "a"), MakeEntry(1, 3, 1995, 13, 0, 13, 45, "b"),
       MakeEntry(5, 3, 1995, 16, 0, 16, 30, "c")},
      "test.kvo", "Website", "Ann");
  const std::string before = ReadFileBytes(path);
  // Made after the log is opened, so the record holds the paints of the command alone.
  TGaugeRecorder gauges;
  const std::map<int, std::string> shown = ShownSummary();

  // 45, 45 and 30 minutes make 2:00. Dates read day first, so 05/03/1995 is 5 March.
  EXPECT_EQ(shown, (std::map<int, std::string>{{IDC_INFO_PROJECT, "Website"},
                                               {IDC_INFO_OWNER, "Ann"},
                                               {IDC_INFO_COUNT, "3"},
                                               {IDC_INFO_FIRST_DATE, "03/03/1995"},
                                               {IDC_INFO_FIRST_TIME, "09:00 AM"},
                                               {IDC_INFO_LAST_DATE, "05/03/1995"},
                                               {IDC_INFO_LAST_TIME, "04:30 PM"},
                                               {IDC_INFO_TOTAL, "2:00"}}));
  // 0 on showing, then one step for each of the three entries.
  EXPECT_EQ(gauges.Shown("Calculating Duration"), (std::vector<int>{0, 1, 2, 3}));
  ASSERT_FALSE(gauges.Paints().empty());
  EXPECT_EQ(gauges.Paints().back().WindowCursor, IDC_WAIT);
  EXPECT_EQ(ReadFileBytes(path), before);
  EXPECT_TRUE(Boxes.Shown().empty());
}

TEST_F(InformationCommandTest, NamesAreShownUpTo49BytesAndNeverSpill) {
  const std::string name49(49, 'N');
  const std::string owner49(49, 'O');
  const struct {
    std::string Project, Owner, ShownProject, ShownOwner;
  } cases[] = {
      {name49, owner49, name49, owner49},
      {name49 + "xyz", owner49 + std::string(200, 'p'), name49, owner49},
  };
  // The second case has names of 52 and 249 bytes, each cut to 49. Count and total are checked as
  // well, since they must come out right beside a name that is too long.
  for (const auto& c : cases) {
    OpenLogWith({MakeEntry(2, 3, 1995, 9, 0, 10, 30)}, "test.kvo", c.Project, c.Owner);
    const std::map<int, std::string> shown = ShownSummary();
    EXPECT_EQ(shown.at(IDC_INFO_PROJECT), c.ShownProject);
    EXPECT_EQ(shown.at(IDC_INFO_OWNER), c.ShownOwner);
    EXPECT_EQ(shown.at(IDC_INFO_COUNT), "1");
    EXPECT_EQ(shown.at(IDC_INFO_TOTAL), "1:30");
  }
}

TEST_F(InformationCommandTest, DamagedLogIsReportedWithoutASummary) {
  const std::string path = OpenLogWith(
      {MakeEntry(2, 3, 1995, 9, 0, 10, 0, "a"), MakeEntry(3, 3, 1995, 9, 0, 10, 0, "b")});
  // The log is damaged after it was opened, so it is the command's own reading that meets the bad
  // entry.
  DamageLastEntry(path);
  // The first entry can still be read, but a summary of part of the log must not appear.
  EXPECT_TRUE(ShownSummary().empty());
  ASSERT_EQ(Boxes.Shown().size(), 1u);
  EXPECT_EQ(Boxes.Shown()[0].Caption, "File Error");
  EXPECT_EQ(Boxes.Shown()[0].Type & MB_ICONMASK, MB_ICONSTOP);
  EXPECT_NE(Boxes.Shown()[0].Text.find("entry 2 of 2"), std::string::npos) << Boxes.Shown()[0].Text;
}

TEST_F(InformationCommandTest, HelpShowsItsTopicAndLeavesTheDialogOpen) {
  OpenLogWith({MakeEntry(2, 3, 1995, 9, 0, 10, 0)});
  bool openAfterHelp = false;
  TDialogScript dialogs;
  dialogs.Then([&](TDialogDriver& dialog) {
    dialog.Click(IDC_HELP_BUTTON);
    // Asked inside the script, while the dialog can still be there; after SendCommand it would be
    // closed in either case.
    openAfterHelp = dialog.IsRunning();
    dialog.Click(IDOK);
  });
  SendCommand(*Window, IDM_INFORMATION);
  EXPECT_TRUE(openAfterHelp);
  EXPECT_EQ(LastHelpContext(), 1005u);
  EXPECT_EQ(dialogs.LeftOpen(), 0);
}

}  // namespace
