// The worked example of docs/log-format.md, decoded from the document's hex
// dump by the store and the reader: the document describes the file as the
// program reads it.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "log/log_options.h"
#include "log/log_reader.h"
#include "log/log_store.h"
#include "tests/support/log_fixture.h"

namespace {

// The bytes of every "xxxxxxxx: hh hh ..." line, which must follow one another.
std::string ExampleBytes(const std::string& document) {
  std::istringstream lines(document);
  // Group 1 is the offset and group 2 the run of byte pairs. A text column may follow after two
  // spaces and is left out of both.
  const std::regex dump(R"(^([0-9a-f]{8}):((?: [0-9a-f]{2})+)(?:  .*)?$)");
  std::string bytes;
  std::string line;
  while (std::getline(lines, line)) {
    std::smatch match;
    if (!std::regex_match(line, match, dump))
      continue;
    // The offset printed on a line must equal the number of bytes gathered so far, so a lost or
    // repeated line shows up here.
    EXPECT_EQ(std::stoul(match[1].str(), nullptr, 16), bytes.size()) << line;
    std::istringstream hex(match[2].str());
    std::string pair;
    while (hex >> pair)
      bytes.push_back(static_cast<char>(std::stoi(pair, nullptr, 16)));
  }
  return bytes;
}

class LogFormatDocTest : public LogFixture {};

// Walks the file in stored order: the header first, then the finished entry, then the running one,
// with each reader started at an offset that the header gave.
TEST_F(LogFormatDocTest, TheWorkedExampleReadsAsTheDocumentSays) {
  std::ifstream in(KESTRAVO_LOG_FORMAT_DOC, std::ios::binary);
  ASSERT_TRUE(in) << KESTRAVO_LOG_FORMAT_DOC;
  const std::string bytes = ExampleBytes({std::istreambuf_iterator<char>(in), {}});
  // The header takes 69 bytes, the entry 40 (29 plus 11 of text) and the running entry 29, as its
  // text is empty.
  ASSERT_EQ(bytes.size(), 138u);
  const std::string path = Dir.File("example.kvo");
  WriteFileBytes(path, bytes);

  TLogOptions log;
  ASSERT_TRUE(OpenLogFile(path, log).Ok());
  EXPECT_EQ(log.ProjectName, "Website");
  EXPECT_EQ(log.ProjectOwner, "Ann");
  EXPECT_EQ(log.EntryCount, 1u);
  EXPECT_EQ(log.FieldDelimiter, ',');
  EXPECT_EQ(log.RecordDelimiter, '\n');
  EXPECT_EQ(log.RemoveReturns, 0);
  // The flags are compared as sums: three flags of 1 make 3.
  EXPECT_EQ(log.FieldHeaders + log.IncludeDuration + log.IncludeTotalDuration, 3);
  EXPECT_EQ(log.ShowHeaders + log.ShowDuration + log.DeleteConfirm, 3);
  EXPECT_EQ(log.Running, 1);
  EXPECT_EQ(log.FirstEntryPos, 69u);
  EXPECT_EQ(log.RunningEntryPos, 109u);

  TLogReader entries(path, log.FirstEntryPos);
  const auto entry = entries.Read();
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->Date.Value(), 2449779u);
  EXPECT_EQ(entry->Date.Day(), 2);
  EXPECT_EQ(entry->Date.Month(), 3);
  EXPECT_EQ(entry->Date.Year(), 1995);
  EXPECT_EQ(entry->StartTime.Value(), 2971587600u);
  EXPECT_EQ(entry->StartTime.Hour(), 9);
  EXPECT_EQ(entry->StopTime.Value() - entry->StartTime.Value(), 90u * 60u);
  // The accented letter is the single byte E9, and the space after it ends the hex escape.
  EXPECT_EQ(entry->Activity, "Caf\xe9 review");
  // Reading moves the position by the 40 bytes of the record, from 69 to 109.
  EXPECT_EQ(entries.Position(), log.RunningEntryPos);

  TLogReader parked(path, log.RunningEntryPos);
  const auto running = parked.Read();
  ASSERT_TRUE(running);
  EXPECT_EQ(running->Date.Value(), 2449779u);
  // This is 8100 seconds after the start of the finished entry at 09:00, so the running one began
  // at 11:15.
  EXPECT_EQ(running->StartTime.Value(), 2971595700u);
  EXPECT_EQ(running->StopTime.Value(), running->StartTime.Value());
  EXPECT_EQ(running->Activity, "");
  EXPECT_EQ(parked.Position(), bytes.size());
}

}  // namespace
