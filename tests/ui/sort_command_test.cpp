/*
 * Runs the Sort command on whole logs and checks the stored order, the progress gauge, the cursor
 * and the message boxes. Each test fills a log through OpenLogWith, makes a TGaugeRecorder before
 * it sends IDM_SORT, and then reads the file back. The global LogOptions ties the steps together:
 * it names the open log and gives the position and count that the read-back uses. Two tests cut
 * the log's last byte first, and the sort then offers a repair.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "log/log_options.h"
#include "log/log_reader.h"
#include "res/resource_ids.h"
#include "tests/ui/gauge_recorder.h"
#include "tests/ui/whole_log_fixture.h"
#include "ui/gauge_window.h"

namespace {

class SortCommandTest : public WholeLogTest {
 protected:
  // Reads from the file, not from memory. An entry that cannot be read leaves a marker in its
  // place, so a comparison fails with a visible text instead of a null dereference.
  std::vector<std::string> StoredTexts() {
    TLogReader reader(LogOptions.FileName, LogOptions.FirstEntryPos);
    std::vector<std::string> texts;
    for (std::uint32_t i = 0; i < LogOptions.EntryCount; ++i) {
      std::unique_ptr<TLogItem> entry = reader.Read();
      texts.push_back(entry ? entry->Activity : "<unreadable>");
    }
    return texts;
  }

  bool HasProgressWindow() const {
    for (TWindow* child : Window->GetChildren()) {
      if (dynamic_cast<TGaugeWindow*>(child))
        return true;
    }
    return false;
  }
};

// Three entries show 0, 1, 2, 3 while they are read and 2, 1, 0 while they are written, with the
// turning point 3 shown once. The activities c, a, b of the 4th, 2nd and 3rd come back as a, b, c.
TEST_F(SortCommandTest, CountsUpWhileReadingAndDownWhileWriting) {
  const struct {
    std::vector<TLogItem> Entries;
    std::vector<int> Shown;
    std::vector<std::string> Sorted;
  } cases[] = {
      {{MakeEntry(4, 3, 1995, 9, 0, 10, 0, "c"), MakeEntry(2, 3, 1995, 9, 0, 10, 0, "a"),
        MakeEntry(3, 3, 1995, 9, 0, 10, 0, "b")},
       {0, 1, 2, 3, 2, 1, 0},
       {"a", "b", "c"}},
      {{MakeEntry(2, 3, 1995, 9, 0, 10, 0, "only")}, {0, 1, 0}, {"only"}},
  };
  for (const auto& c : cases) {
    OpenLogWith(c.Entries);
    TGaugeRecorder gauges;
    SendCommand(*Window, IDM_SORT);

    EXPECT_EQ(gauges.Shown("Sorting Log"), c.Shown);
    // Without any paint the loop below would check nothing and back() would have no element to
    // return.
    ASSERT_FALSE(gauges.Paints().empty());
    for (const TGaugeRecorder::TPaint& paint : gauges.Paints())
      EXPECT_EQ(paint.OwnerCursor, IDC_WAIT);
    EXPECT_EQ(gauges.Paints().back().WindowCursor, IDC_WAIT);
    EXPECT_EQ(Window->GetCursor(), IDC_ARROW);
    EXPECT_FALSE(HasProgressWindow());
    EXPECT_EQ(StoredTexts(), c.Sorted);
    EXPECT_TRUE(Boxes.Shown().empty());
  }
}

TEST_F(SortCommandTest, DamagedLogIsReportedAndNotRewritten) {
  const std::string path =
      OpenLogWith({MakeEntry(4, 3, 1995, 9, 0, 10, 0, "b"), MakeEntry(2, 3, 1995, 9, 0, 10, 0, "a"),
                   MakeEntry(3, 3, 1995, 9, 0, 10, 0, "c")});
  DamageLastEntry(path);
  const std::string damaged = ReadFileBytes(path);
  TGaugeRecorder gauges;
  SendCommand(*Window, IDM_SORT);

  // The repair is offered, No being the default.
  ASSERT_EQ(Boxes.Shown().size(), 1u);
  EXPECT_EQ(Boxes.Shown()[0].Caption, "File Error");
  EXPECT_EQ(Boxes.Shown()[0].Type, MB_YESNO | MB_ICONSTOP | MB_DEFBUTTON2);
  EXPECT_NE(Boxes.Shown()[0].Text.find("entry 3 of 3"), std::string::npos) << Boxes.Shown()[0].Text;
  EXPECT_NE(Boxes.Shown()[0].Text.find("Repair the log?"), std::string::npos);
  EXPECT_EQ(ReadFileBytes(path), damaged);
  // The count reaches 3 and does not turn back: the third entry failed to read, so no writing
  // began.
  EXPECT_EQ(gauges.Shown("Sorting Log"), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(Window->GetCursor(), IDC_ARROW);
  EXPECT_FALSE(std::filesystem::exists(path + ".damaged-19950302"));
}

TEST_F(SortCommandTest, ADamagedLogIsRepairedWhenTheUserSaysYes) {
  const std::string path =
      OpenLogWith({MakeEntry(4, 3, 1995, 9, 0, 10, 0, "b"), MakeEntry(2, 3, 1995, 9, 0, 10, 0, "a"),
                   MakeEntry(3, 3, 1995, 9, 0, 10, 0, "c")});
  DamageLastEntry(path);
  const std::string damaged = ReadFileBytes(path);
  Boxes.Answer(IDYES);
  TGaugeRecorder gauges;
  SendCommand(*Window, IDM_SORT);

  ASSERT_EQ(Boxes.Shown().size(), 2u);
  EXPECT_EQ(Boxes.Shown()[1].Caption, "Log Repaired");
  EXPECT_EQ(Boxes.Shown()[1].Text, "The damaged log was kept as " + path + ".damaged-19950302.");
  EXPECT_EQ(ReadFileBytes(path + ".damaged-19950302"), damaged);
  EXPECT_FALSE(gauges.Shown("Repairing Log").empty());
  // Repaired, not sorted: the user asked for the one, not yet for the other.
  EXPECT_EQ(LogOptions.EntryCount, 2u);
  // The cut entry c is gone; b and a keep their stored order until the next sort.
  EXPECT_EQ(StoredTexts(), (std::vector<std::string>{"b", "a"}));
  SendCommand(*Window, IDM_SORT);
  EXPECT_EQ(Boxes.Shown().size(), 2u);
  EXPECT_EQ(StoredTexts(), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
