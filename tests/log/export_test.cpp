/*
 * Exports a log of two known entries and compares the outcome byte for byte. Export() writes the
 * current log into a memory stream, while the tests of files and failures go through
 * ExportLogFile. Both are steered through the global LogOptions, so a setting stays in force for
 * later exports of the same test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "log/log_export.h"
#include "log/log_options.h"
#include "log/text_stream.h"
#include "tests/support/log_fixture.h"

using namespace std::string_literals;

namespace {

class ExportTest : public LogFixture {
 protected:
  void SetUp() override {
    // The log has to exist before entries can be appended. The two entries last 1:30 and 0:45,
    // which gives the total of 2:15.
    CreateLog();
    AppendEntries({MakeEntry(2, 3, 1995, 9, 0, 10, 30, "Design review"),
                   MakeEntry(2, 3, 1995, 13, 15, 14, 0, "Phone call")});
  }
  std::string Export() {
    TTextStream out;
    const TStoreResult result = WriteExport(out);
    EXPECT_TRUE(result.Ok()) << result.Message();
    return out.Text();
  }
};

TEST_F(ExportTest, NewLogOptionsGiveFourLines) {
  const std::string path = Dir.File("ALPHA.TXT");
  WriteFileBytes(path, "an older file, replaced without a question");
  std::vector<std::uint32_t> steps;
  ASSERT_TRUE(ExportLogFile(path, [&](std::uint32_t i) { steps.push_back(i); }).Ok());
  EXPECT_EQ(ReadFileBytes(path),
            "Date,Start Time,Stop Time,Duration,Activity\r\n"
            "02/03/1995,09:00 AM,10:30 AM,1:30,Design review\r\n"
            "02/03/1995,01:15 PM,02:00 PM,0:45,Phone call\r\n"
            ",,,2:15,Total Project Duration\r\n");
  EXPECT_EQ(steps, (std::vector<std::uint32_t>{1, 2}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir.Path()), {}), 2)
      << "only the log and the export are left";
}

TEST_F(ExportTest, OptionsShapeTheRecords) {
  // A line feed goes out as carriage return and line feed even between fields, whereas a tab stays
  // one byte.
  LogOptions.FieldDelimiter = '\n';
  LogOptions.RecordDelimiter = '\t';
  LogOptions.FieldHeaders = 0;
  LogOptions.IncludeTotalDuration = 0;
  EXPECT_EQ(Export(),
            "02/03/1995\r\n09:00 AM\r\n10:30 AM\r\n1:30\r\nDesign review\t"
            "02/03/1995\r\n01:15 PM\r\n02:00 PM\r\n0:45\r\nPhone call\t");

  LogOptions.FieldDelimiter = '\0';
  LogOptions.RecordDelimiter = '\n';
  LogOptions.IncludeDuration = 0;
  LogOptions.FieldHeaders = 1;
  LogOptions.IncludeTotalDuration = 1;
  // The s suffix keeps the zero bytes, at which a plain C string would end. An octal escape takes
  // up to three digits, so \000 is spelled out before 09:00, and 2:15 starts a literal of its own
  // to stay out of the escape.
  EXPECT_EQ(Export(),
            "Date\0Start Time\0Stop Time\0Activity\r\n"
            "02/03/1995\00009:00 AM\00010:30 AM\0Design review\r\n"
            "02/03/1995\00001:15 PM\00002:00 PM\0Phone call\r\n"
            "\0\0"
            "2:15\0Total Project Duration\r\n"s);
}

TEST_F(ExportTest, TotalWithoutDurationStandsInTheStopColumn) {
  AppendEntries({MakeEntry(3, 3, 1995, 0, 0, 9, 50, "long")});
  LogOptions.IncludeDuration = 0;
  LogOptions.FieldHeaders = 0;
  const std::string text = Export();
  // Adding 9:50 to 2:15 gives 12:05. Without the duration column two empty fields stand before the
  // total instead of three.
  EXPECT_EQ(text.substr(text.rfind(",,")), ",,12:05,Total Project Duration\r\n");
}

TEST_F(ExportTest, LineBreaksInTheActivity) {
  AppendEntries({MakeEntry(3, 3, 1995, 9, 0, 10, 0, "alpha\r\nbeta")});
  LogOptions.FieldHeaders = 0;
  LogOptions.IncludeTotalDuration = 0;
  EXPECT_NE(Export().find(",alpha\r\r\nbeta\r\n"), std::string::npos);
  LogOptions.RemoveReturns = 1;
  EXPECT_NE(Export().find(",alpha; beta\r\n"), std::string::npos);
}

TEST_F(ExportTest, DamagedLogLeavesNoPartialFileAndKeepsTheOldOne) {
  const std::string path = Dir.File("out.txt");
  WriteFileBytes(path, "previous export");
  std::string bytes = ReadFileBytes(LogOptions.FileName);
  // The missing byte is the last one of the last record, so the damage lies behind an entry that
  // is still whole.
  WriteFileBytes(LogOptions.FileName, bytes.substr(0, bytes.size() - 1));
  const TStoreResult result = ExportLogFile(path);
  EXPECT_EQ(result.GetCode(), TStoreResult::TCode::Damaged);
  EXPECT_EQ(ReadFileBytes(path), "previous export");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir.Path()), {}), 2);
}

TEST_F(ExportTest, UnwritableTargetIsReported) {
  EXPECT_EQ(ExportLogFile(Dir.File("no-such-folder/out.txt")).GetCode(),
            TStoreResult::TCode::OpenFailed);
}

}  // namespace
