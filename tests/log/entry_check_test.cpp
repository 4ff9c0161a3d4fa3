/*
 * Runs CheckEntryTexts over a table of typed dates, start times and stop times, and compares the
 * refusal with the expected message, field and highlight. One parameterized test handles every
 * row: an empty message means that the texts must be accepted, any other message must come back
 * word for word. Many rows hold more than one mistake, or leave later fields empty, so the table
 * also fixes the order of the checks: the date first, then the start time, then the stop time, and
 * last the order of the two times.
 */
#include <gtest/gtest.h>

#include "log/entry_check.h"

namespace {

constexpr TEntryField kDate = TEntryField::Date;
constexpr TEntryField kStart = TEntryField::StartTime;
constexpr TEntryField kStop = TEntryField::StopTime;

// One row of the table: the three texts as typed, then what the check must answer.
struct Case {
  const char* Date;
  const char* Start;
  const char* Stop;
  // Empty message: accepted.
  const char* Message;
  // In an accepted row this and the highlight are only fillers, as the test returns before it
  // compares them.
  TEntryField Field;
  // Character positions in the text of the refused field: 6 and 10 enclose the year of
  // "01/01/2038". Both are -1 when the field is empty and there is nothing to highlight.
  int SelStart, SelEnd;
};

// Names each case by its texts in the test's output.
void PrintTo(const Case& c, std::ostream* os) {
  *os << '"' << c.Date << "\" \"" << c.Start << "\" \"" << c.Stop << '"';
}

class EntryCheckTest : public ::testing::TestWithParam<Case> {};

// The message is compared in full, so a change to its wording or punctuation in the check needs
// the same change in the table.
TEST_P(EntryCheckTest, RefusesWithMessageFieldAndHighlight) {
  const Case& c = GetParam();
  const std::optional<TEntryError> error = CheckEntryTexts(c.Date, c.Start, c.Stop);
  if (std::string(c.Message).empty()) {
    // The streamed part is evaluated only when the expectation fails, which is when error holds a
    // value, so an accepted row never reads an empty optional.
    EXPECT_FALSE(error) << error->Message;
    return;
  }
  // This has to stop the test, not just record a failure, because the lines below read through the
  // optional.
  ASSERT_TRUE(error);
  EXPECT_EQ(error->Message, c.Message);
  EXPECT_EQ(error->Field, c.Field);
  EXPECT_EQ(error->SelStart, c.SelStart);
  EXPECT_EQ(error->SelEnd, c.SelEnd);
}

// Rows with two mistakes show which one wins. "31/13/1900" is refused for its year, not its month,
// and "13:00 XM" for its letters, not its hour. The highest day depends on month and year: 30
// February gives "1 to 29" in 1996, while 29 February gives "1 to 28" in 2023. Times are ordered
// by their hour of the day, so 11:59 AM to 12:00 PM passes as minute 719 before 720, equal times
// are refused, and an entry cannot run past midnight.
INSTANTIATE_TEST_SUITE_P(
    Table, EntryCheckTest,
    ::testing::Values(
        // The date is tested first, even with empty times.
        Case{"", "", "", "A Date must be entered, please re-enter!", kDate, -1, -1},
        Case{"12/03/199", "", "", "The date entered is not long enough, please re-enter!", kDate, 0,
             9},
        Case{"31/13/1900", "", "", "The year must be 1901 to 2037, please re-enter!", kDate, 6, 10},
        Case{"01/01/2038", "", "", "The year must be 1901 to 2037, please re-enter!", kDate, 6, 10},
        Case{"29/02/1900", "", "", "The year must be 1901 to 2037, please re-enter!", kDate, 6, 10},
        Case{"31/13/1995", "", "", "The month must be between 1 to 12, please re-enter!", kDate, 3,
             5},
        Case{"31/04/1995", "", "", "The day must be 1 to 30, please re-enter!", kDate, 0, 2},
        Case{"00/05/1995", "", "", "The day must be 1 to 31, please re-enter!", kDate, 0, 2},
        Case{"29/02/2023", "", "", "The day must be 1 to 28, please re-enter!", kDate, 0, 2},
        Case{"30/02/1996", "", "", "The day must be 1 to 29, please re-enter!", kDate, 0, 2},
        // Text that is not of the masked shape reads as out of range.
        Case{"ab/cd/efgh", "", "", "The year must be 1901 to 2037, please re-enter!", kDate, 6, 10},
        Case{"01/xx/2001", "", "", "The year must be 1901 to 2037, please re-enter!", kDate, 6, 10},
        Case{"29/02/1996", "09:00 AM", "10:00 AM", "", kDate, 0, 0},
        Case{"29/02/2000", "09:00 AM", "10:00 AM", "", kDate, 0, 0},
        Case{"22/12/2026", "09:00 AM", "10:00 AM", "", kDate, 0, 0},
        Case{"01/01/1995", "", "",
             "A start time must be entered, Please re-enter start time correctly", kStart, -1, -1},
        Case{"01/01/1995", "09:00", "",
             "The format of the start time must be \"hh:mm ?M\", Please re-enter start time "
             "correctly",
             kStart, 0, 5},
        Case{"01/01/1995", "09:15 XM", "",
             "The last two letters of the start time must be \"AM\" or \"PM\", Please re-enter "
             "start time correctly",
             kStart, 6, 8},
        Case{"01/01/1995", "13:00 XM", "",
             "The last two letters of the start time must be \"AM\" or \"PM\", Please re-enter "
             "start time correctly",
             kStart, 6, 8},
        Case{"01/01/1995", "09:15 am", "",
             "The last two letters of the start time must be \"AM\" or \"PM\", Please re-enter "
             "start time correctly",
             kStart, 6, 8},
        Case{"01/01/1995", "13:00 PM", "",
             "The hour of the start time must be 1 to 12, Please re-enter start time correctly",
             kStart, 0, 2},
        Case{"01/01/1995", "00:30 AM", "",
             "The hour of the start time must be 1 to 12, Please re-enter start time correctly",
             kStart, 0, 2},
        Case{"01/01/1995", "09:75 AM", "",
             "The minutes of the start time must be 0 to 59, Please re-enter start time correctly",
             kStart, 3, 5},
        Case{"01/01/1995", "09:00 AM", "",
             "A stop time must be entered, Please re-enter stop time correctly", kStop, -1, -1},
        Case{"01/01/1995", "09:00 AM", "10:0",
             "The format of the stop time must be \"hh:mm AM\", Please re-enter stop time "
             "correctly",
             kStop, 0, 4},
        Case{"01/01/1995", "09:00 AM", "13:00 PM",
             "The hour of the stop time must be 1 to 12, Please re-enter stop time correctly",
             kStop, 0, 3},
        Case{"01/01/1995", "09:00 AM", "10:60 AM",
             "The minutes of the stop time must be 0 to 59, Please re-enter stop time correctly",
             kStop, 3, 5},
        Case{"01/01/1995", "12:00 AM", "12:30 AM", "", kDate, 0, 0},
        Case{"01/01/1995", "12:00 PM", "01:00 PM", "", kDate, 0, 0},
        // 11 PM is hour 23 and 12 AM hour 0, on both sides of the order.
        Case{"01/01/1995", "10:00 PM", "11:30 PM", "", kDate, 0, 0},
        Case{"01/01/1995", "11:00 AM", "12:30 AM",
             "The start time must be before the stop time, Please re-enter start time correctly",
             kStart, 0, 8},
        Case{"01/01/1995", "11:00 PM", "01:00 AM",
             "The start time must be before the stop time, Please re-enter start time correctly",
             kStart, 0, 8},
        Case{"01/01/1995", "09:15 AM", "09:15 AM",
             "The start time must be before the stop time, Please re-enter start time correctly",
             kStart, 0, 8},
        Case{"01/01/1995", "11:59 AM", "12:00 PM", "", kDate, 0, 0},
        Case{"01/01/1995", "12:01 PM", "12:00 PM",
             "The start time must be before the stop time, Please re-enter start time correctly",
             kStart, 0, 8}));

}  // namespace
