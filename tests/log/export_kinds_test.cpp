/*
 * Checks the text that the CSV and JSON exports are made of, from the inside out. The first tests
 * feed single strings to the helpers that quote, escape and format dates, and the last ones write
 * whole exports of a small log into a TTextStream. The expected rows therefore depend on all the
 * helpers together: text in code page 1252 becomes UTF-8, a leading formula sign gets an
 * apostrophe, and times become minutes and a total.
 */
#include <gtest/gtest.h>

#include "log/csv_text.h"
#include "log/export_csv.h"
#include "log/export_json.h"
#include "log/iso_local_time.h"
#include "log/log_options.h"
#include "log/text_stream.h"
#include "tests/support/log_fixture.h"

namespace {

// Only the first character counts: "=SUM(1)" gets an apostrophe in front, while "a=b" stays as it
// is.
TEST(SpreadsheetSafeTextTest, DisarmsWhatASpreadsheetWouldTakeForAFormula) {
  const struct {
    const char* Text;
    const char* Safe;
  } cases[] = {
      {"=SUM(1)", "'=SUM(1)"}, {"+1", "'+1"},      {"-x", "'-x"}, {"@cmd", "'@cmd"},
      {"a=b", "a=b"},          {"plain", "plain"}, {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SpreadsheetSafeText(c.Text), c.Safe) << c.Text;
}

// A semicolon and a tab cause quoting as well as the comma, since some readers split at those. A
// quote inside the field is doubled.
TEST(CsvFieldTest, QuotesWhatAReaderWouldSplit) {
  const struct {
    const char* Text;
    const char* Field;
  } cases[] = {
      {"plain text", "plain text"},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"one\r\ntwo", "\"one\r\ntwo\""},
      {"tea; cake", "\"tea; cake\""},
      {"tab\there", "\"tab\there\""},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CsvField(c.Text), c.Field) << c.Text;
}

TEST(JsonTextTest, EscapesQuotesBackslashesAndControls) {
  EXPECT_EQ(JsonQuotedText("a\"b\\c"), "\"a\\\"b\\\\c\"");
  EXPECT_EQ(JsonQuotedText("one\r\ntwo\tend"), "\"one\\r\\ntwo\\tend\"");
  EXPECT_EQ(JsonQuotedText(std::string("\x1b\x01", 2)), "\"\\u001b\\u0001\"");
  EXPECT_EQ(JsonQuotedText("caf\xC3\xA9"), "\"caf\xC3\xA9\"");
}

TEST(IsoLocalTimeTest, GivesTheLocalTimeWithTheOffsetOfThatDay) {
  const struct {
    const char* Tz;
    int Day, Month;
    const char* Text;
  } cases[] = {
      {"UTC0", 2, 3, "1995-03-02T09:05:00+00:00"},
      {"CET-1CEST,M3.5.0,M10.5.0/3", 2, 3, "1995-03-02T09:05:00+01:00"},
      {"CET-1CEST,M3.5.0,M10.5.0/3", 2, 7, "1995-07-02T09:05:00+02:00"},
      {"AEST-10AEDT,M10.1.0,M4.1.0/3", 2, 7, "1995-07-02T09:05:00+10:00"},
      {"AEST-10AEDT,M10.1.0,M4.1.0/3", 2, 12, "1995-12-02T09:05:00+11:00"},
      {"EST5EDT,M4.1.0,M10.5.0", 2, 3, "1995-03-02T09:05:00-05:00"},
      {"IST-5:30", 2, 3, "1995-03-02T09:05:00+05:30"},
      {"NST3:30NDT,M4.1.0,M10.5.0", 2, 3, "1995-03-02T09:05:00-03:30"},
  };
  for (const auto& c : cases) {
    TTimeZoneScope zone(c.Tz);
    // The date is built inside the zone's scope, because the expected offset is the one of this
    // zone on this day.
    const TLogDate date = TLogDate::FromDayMonthYear(c.Day, c.Month, 1995);
    // Typed times are instants of another day: only their hour and minute count.
    const TLogTime typedToday = TLogTime::FromLocal(22, 12, 2026, 9, 5, 0);
    // The time is an instant in December 2026, but the offset must be that of the date: the July
    // row for CET expects +02:00, although December has +01:00.
    EXPECT_EQ(IsoLocalDateTimeText(date, typedToday), c.Text) << c.Tz;
    EXPECT_EQ(IsoDateText(date), std::string(c.Text).substr(0, 10));
    EXPECT_EQ(IsoTimeText(typedToday), "09:05");
  }
}

class CsvExportTest : public LogFixture {};

TEST_F(CsvExportTest, RowsInUtf8WithMinutesAndATotalRowOnlyWhenAsked) {
  CreateLog();
  // \xE9 and \x80 are e acute and the euro sign in code page 1252.
  AppendEntries({MakeEntry(2, 3, 1995, 9, 0, 10, 30, "Caf\xE9 \x80"),
                 MakeEntry(12, 11, 1995, 13, 15, 23, 59, "=SUM(1)")});
  // 9:00 to 10:30 is 90 minutes and 13:15 to 23:59 is 644. Their sum of 734 is the 12:14 of the
  // total row.
  const std::string rows =
      "Date,Start Time,Stop Time,Minutes,Duration,Activity\r\n"
      "1995-03-02,09:00,10:30,90,1:30,Caf\xC3\xA9 \xE2\x82\xAC\r\n"
      "1995-11-12,13:15,23:59,644,10:44,'=SUM(1)\r\n";
  for (const bool total : {false, true}) {
    TTextStream out;
    std::vector<std::uint32_t> steps;
    // The callback receives the number of each entry, counted from 1.
    ASSERT_TRUE(WriteCsvExport(out, total, [&](std::uint32_t i) { steps.push_back(i); }).Ok());
    EXPECT_EQ(out.Text(), total ? rows + ",,,734,12:14,Total Project Duration\r\n" : rows);
    EXPECT_EQ(steps, (std::vector<std::uint32_t>{1, 2}));
  }
}

TEST_F(CsvExportTest, ADamagedEntryStopsTheExportWithItsFailure) {
  CreateLog();
  AppendEntries({MakeEntry(2, 3, 1995, 9, 0, 10, 30, "one")});
  // Reading the second entry must fail, and both writers have to pass that on instead of ending
  // with a shorter export that looks complete.
  LogOptions.EntryCount = 2;  // one more than the file holds
  TTextStream csv, json;
  EXPECT_FALSE(WriteCsvExport(csv, false).Ok());
  EXPECT_FALSE(WriteJsonExport(json).Ok());
}

}  // namespace
