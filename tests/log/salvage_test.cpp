/*
 * Checks that a damaged log still yields its readable entries, and that a repair rewrites the log
 * without losing any of them. Most tests take the bytes of a sound log, change some, write them
 * back, open the log again and compare what a salvaging pass reads and reports as skipped. The
 * repair tests also look at the copy kept of the damaged file and at what remains on disk when a
 * file call fails. Expected offsets rest on the record sizes worked out in the fixture.
 */
#include <filesystem>

#include "log/log_options.h"
#include "log/log_reader.h"
#include "log/log_repair.h"
#include "log/log_salvage.h"
#include "log/log_store.h"
#include "tests/support/file_fault_driver.h"
#include "tests/support/log_fixture.h"

namespace {

using Texts = std::vector<std::string>;

// Each test starts from a log of five entries that differ in their text alone. Good holds its
// sound bytes; tests damage a copy of them, so one test can try many kinds of damage from the same
// start.
class SalvageTest : public LogFixture {
 protected:
  void SetUp() override {
    Path = CreateLog();
    for (const char* text : {"one", "two", "three", "four", "five"})
      AppendEntries({MakeEntry(2, 3, 1995, 9, 0, 10, 0, text)});
    Good = ReadFileBytes(Path);
  }

  // Offset of the record of entry `n` (1-based) in the sound log.
  std::size_t RecordAt(int n) const {
    // A record takes 29 bytes besides its text, so "one" and "two" take 32 each and entry 3 starts
    // 64 bytes after the first. The texts here must match those stored in SetUp, or every expected
    // offset shifts.
    std::size_t pos = LogOptions.FirstEntryPos;
    const Texts texts = {"one", "two", "three", "four", "five"};
    for (int i = 1; i < n; ++i)
      pos += 29 + texts[static_cast<std::size_t>(i - 1)].size();
    return pos;
  }

  // The texts a salvaging pass reads, and what it found.
  Texts Salvaged(TLogDamage& damage) {
    Texts texts;
    const TSalvageResult result = VisitReadableEntries(
        {}, [&](const TEntryView& entry, std::uint32_t) { texts.emplace_back(entry.Activity); });
    // Damage is no failure of the pass: the status stays good and the loss is told through Damage,
    // so a caller has to look at both.
    EXPECT_TRUE(result.Status.Ok()) << result.Status.Message();
    damage = result.Damage;
    return texts;
  }

  std::string Path;
  std::string Good;
};

TEST_F(SalvageTest, ASoundLogReadsWholeWithNoDamage) {
  TLogDamage damage;
  EXPECT_EQ(Salvaged(damage), (Texts{"one", "two", "three", "four", "five"}));
  EXPECT_FALSE(damage.Any());
  EXPECT_EQ(damage.Describe(), "");
}

TEST_F(SalvageTest, EveryOtherEntryIsReadPastOneDamagedRecord) {
  const std::size_t second = RecordAt(2);
  const std::size_t third = RecordAt(3);
  // Skipped lists the offset and length of each unread stretch. Entry 2 has 32 bytes, so losing 12
  // leaves 20 to skip, and cutting 4 off the 33 of entry 5 leaves 29. Inserted bytes cost no
  // entry, as reading resumes right behind them. Byte 15 belongs to the entry count in the header;
  // a wrong count is damage with nothing skipped.
  const struct {
    const char* Name;
    std::function<void(std::string&)> Damage;
    Texts Read;
    std::vector<TSkippedBytes> Skipped;
  } cases[] = {
      {"tag",
       [&](std::string& b) { b[second] = 7; },
       {"one", "three", "four", "five"},
       {{static_cast<std::uint32_t>(second), 32}}},
      {"missing entry tag",
       [&](std::string& b) { b[second] = 0; },
       {"one", "three", "four", "five"},
       {{static_cast<std::uint32_t>(second), 32}}},
      {"closing bracket",
       [&](std::string& b) { b[third - 1] = 'x'; },
       {"one", "three", "four", "five"},
       {{static_cast<std::uint32_t>(second), 32}}},
      {"text length",
       [&](std::string& b) { b[second + 27] = 100; },
       {"one", "three", "four", "five"},
       {{static_cast<std::uint32_t>(second), 32}}},
      {"class name",
       [&](std::string& b) { b[second + 5] = 'g'; },
       {"one", "three", "four", "five"},
       {{static_cast<std::uint32_t>(second), 32}}},
      {"bytes inserted",
       [&](std::string& b) { b.insert(third, "garbage!"); },
       {"one", "two", "three", "four", "five"},
       {{static_cast<std::uint32_t>(third), 8}}},
      {"bytes lost",
       [&](std::string& b) { b.erase(second + 10, 12); },
       {"one", "three", "four", "five"},
       {{static_cast<std::uint32_t>(second), 20}}},
      {"cut inside the last record",
       [&](std::string& b) { b.resize(b.size() - 4); },
       {"one", "two", "three", "four"},
       {{static_cast<std::uint32_t>(RecordAt(5)), 29}}},
      {"count raised",
       [&](std::string& b) { b[15] = 9; },
       {"one", "two", "three", "four", "five"},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    std::string bytes = Good;
    c.Damage(bytes);
    WriteFileBytes(Path, bytes);
    // The bytes were changed on disk without going through the log's own functions, so the log is
    // opened again before it is read.
    OpenLog(Path);
    TLogDamage damage;
    EXPECT_EQ(Salvaged(damage), c.Read);
    EXPECT_TRUE(damage.Any());
    std::vector<TSkippedBytes> skipped;
    for (const TDamagedStretch& s : damage.Skipped)
      skipped.push_back(s.Bytes);
    EXPECT_EQ(skipped, c.Skipped) << damage.Describe();
    // Found is the number of entries read, whatever the header counts: 5 in the last case, where
    // the header says 9.
    EXPECT_EQ(damage.Found, c.Read.size());
  }
}

TEST_F(SalvageTest, AnyOneByteChangedLosesAtMostTheEntryHoldingItAndReportsTheLoss) {
  // Whole entries as text, to compare every field.
  const auto key = [](const TEntryView& e) {
    return std::string(e.Activity) + "|" + std::to_string(e.Date.Value()) + "|" +
           std::to_string(e.StartTime.Value()) + "|" + std::to_string(e.StopTime.Value());
  };
  Texts sound;
  OpenLog(Path);
  VisitReadableEntries({}, [&](const TEntryView& e, std::uint32_t) { sound.push_back(key(e)); });
  ASSERT_EQ(sound.size(), 5u);

  int logs = 0;
  for (std::size_t at = LogOptions.FirstEntryPos; at < Good.size(); ++at) {
    std::size_t holder = 0;  // the entry whose record holds the byte
    // The holder is counted from 0, so RecordAt(holder + 2) is where the next record begins. For
    // the byte 40 past the first entry, entry 2 starts at 32 and entry 3 at 64, so the holder is
    // 1.
    while (holder + 1 < 5 && RecordAt(static_cast<int>(holder) + 2) <= at)
      ++holder;
    for (const int value : {0x00, 0xFF, static_cast<unsigned char>(Good[at]) ^ 0x01}) {
      // A byte that already has this value would leave the log sound, which is no case of damage.
      if (static_cast<unsigned char>(Good[at]) == value)
        continue;
      SCOPED_TRACE("byte " + std::to_string(at) + " := " + std::to_string(value));
      ++logs;
      std::string bytes = Good;
      bytes[at] = static_cast<char>(value);
      WriteFileBytes(Path, bytes);
      OpenLog(Path);
      Texts read;
      const TSalvageResult result = VisitReadableEntries(
          {}, [&](const TEntryView& e, std::uint32_t) { read.push_back(key(e)); });
      ASSERT_TRUE(result.Status.Ok()) << result.Status.Message();
      // All entries but the holder must come back unchanged and in order, whether the holder was
      // read with a different field or skipped.
      Texts others = sound;
      others.erase(others.begin() + static_cast<std::ptrdiff_t>(holder));
      if (read.size() == sound.size()) {
        // The changed byte is one a record may hold: only its entry differs.
        read.erase(read.begin() + static_cast<std::ptrdiff_t>(holder));
        EXPECT_EQ(read, others);
      } else {
        EXPECT_EQ(read, others);
        ASSERT_EQ(result.Damage.Skipped.size(), 1u) << result.Damage.Describe();
        const TSkippedBytes skipped = result.Damage.Skipped[0].Bytes;
        // The stretch must start at the head of the damaged record, even when the changed byte
        // lies further in, and must reach past that byte.
        EXPECT_EQ(skipped.Offset, RecordAt(static_cast<int>(holder) + 1));
        EXPECT_GT(skipped.Offset + skipped.Length, at);
      }
    }
  }
  // Guards against a loop that tests next to nothing. The five records have 164 bytes, so three
  // values each make at most 492 logs.
  EXPECT_GT(logs, 400);
}

TEST_F(SalvageTest, ARecordInsideATextIsNotTakenForAnEntry) {
  // The text of entry 2 holds a whole record of its own, which decodes but is
  // not followed by a record.
  std::string fake;
  const TLogItem inner = MakeEntry(2, 3, 1995, 11, 0, 12, 0, "fake");
  {
    // Writing the inner entry to a log of its own gives real record bytes. It is the sole entry
    // there, so everything from FirstEntryPos on is that record.
    CreateLog("scratch.kvo");
    AppendEntries({inner});
    const std::string scratch = ReadFileBytes(Dir.File("scratch.kvo"));
    fake = scratch.substr(LogOptions.FirstEntryPos);
  }
  Path = CreateLog("inner.kvo");
  AppendEntries({MakeEntry(2, 3, 1995, 9, 0, 10, 0, "one"),
                 MakeEntry(2, 3, 1995, 9, 0, 10, 0, "two" + fake + "tail"),
                 MakeEntry(2, 3, 1995, 9, 0, 10, 0, "three")});
  std::string bytes = ReadFileBytes(Path);
  // The first record, "one", takes 32 bytes. With this tag broken the search for the next record
  // runs through the text and meets the inner one, which must be turned down because "tail"
  // follows it.
  bytes[LogOptions.FirstEntryPos + 32] = 9;  // the tag of entry 2
  WriteFileBytes(Path, bytes);
  OpenLog(Path);
  TLogDamage damage;
  EXPECT_EQ(Salvaged(damage), (Texts{"one", "three"}));
}

// The parked activity is a sound record right behind the entries. With entry 4 lost, four are read
// where five are counted, and the pass must not make up the number with the parked one.
TEST_F(SalvageTest, APassStopsAtTheParkedActivityBehindDamage) {
  LogOptions.Running = 1;
  ASSERT_TRUE(SaveRunState(MakeEntry(2, 3, 1995, 11, 0, 11, 0, "parked")).Ok());
  std::string bytes = ReadFileBytes(Path);
  bytes[RecordAt(4)] = 5;
  WriteFileBytes(Path, bytes);
  OpenLog(Path);
  TLogDamage damage;
  EXPECT_EQ(Salvaged(damage), (Texts{"one", "two", "three", "five"}));
}

TEST_F(SalvageTest, MemoryStaysBoundedWhateverTheCountSays) {
  std::string bytes = Good;
  // These four bytes hold the entry count, now at its 32-bit maximum. Setting memory aside for
  // that many entries before reading them would fail or take gigabytes.
  bytes[15] = bytes[16] = bytes[17] = bytes[18] = '\xFF';
  WriteFileBytes(Path, bytes);
  OpenLog(Path);
  TSortedLogItems entries;
  const TSalvageResult result = ReadReadableEntries(entries);
  EXPECT_EQ(entries.Count(), 5u);
  EXPECT_EQ(result.Damage.Describe(), "5 entries read, 4294967295 counted");
}

TEST_F(SalvageTest, RepairKeepsTheDamagedFileAndEveryOtherEntry) {
  LogOptions.Running = 1;
  ASSERT_TRUE(SaveRunState(MakeEntry(2, 3, 1995, 11, 0, 11, 0, "parked")).Ok());
  // Read after the parked activity is saved, so the damaged file holds it too.
  std::string damaged = ReadFileBytes(Path);
  damaged[RecordAt(2) + 1] = '(';
  WriteFileBytes(Path, damaged);
  // Today's name is taken, so the copy gets the next one.
  WriteFileBytes(Path + ".damaged-19950302", "someone else's");

  OpenLog(Path);
  const TRepairResult repair = RepairLogFile();
  ASSERT_TRUE(repair.Status.Ok()) << repair.Status.Message();
  EXPECT_EQ(repair.DamagedCopy, Path + ".damaged-19950302-2");
  // The copy must equal the damaged file byte for byte, and the file that already had the name
  // must stay as it was.
  EXPECT_EQ(ReadFileBytes(repair.DamagedCopy), damaged);
  EXPECT_EQ(ReadFileBytes(Path + ".damaged-19950302"), "someone else's");
  ASSERT_TRUE(SaveRunState(MakeEntry(2, 3, 1995, 11, 0, 11, 0, "parked")).Ok());

  // The repaired log reads whole, strictly, with the parked activity after.
  OpenLog(Path);
  EXPECT_EQ(LogOptions.EntryCount, 4u);
  // This reader does not skip damage, so four good reads show that the records follow each other
  // without a gap. Its position then has to be where the parked activity starts.
  TLogReader reader(Path, LogOptions.FirstEntryPos);
  Texts texts;
  for (int i = 0; i < 4; ++i) {
    std::unique_ptr<TLogItem> entry = reader.Read();
    ASSERT_TRUE(entry) << reader.GetError().Message();
    texts.push_back(entry->Activity);
  }
  EXPECT_EQ(texts, (Texts{"one", "three", "four", "five"}));
  EXPECT_EQ(reader.Position(), LogOptions.RunningEntryPos);
  EXPECT_EQ(LogOptions.Running, 1);
  TLogReader parked(Path, LogOptions.RunningEntryPos);
  std::unique_ptr<TLogItem> activity = parked.Read();
  ASSERT_TRUE(activity);
  EXPECT_EQ(activity->Activity, "parked");

  // A sound log is not touched.
  const std::string repaired = ReadFileBytes(Path);
  // With nothing to mend, a second repair succeeds, makes no copy and leaves the file's bytes
  // alone.
  const TRepairResult again = RepairLogFile();
  EXPECT_TRUE(again.Status.Ok());
  EXPECT_EQ(again.DamagedCopy, "");
  EXPECT_EQ(ReadFileBytes(Path), repaired);
}

TEST_F(SalvageTest, ARepairFailingAtAnyFileCallLeavesTheDamagedLogOrTheRepairedOne) {
  using TCall = file_calls::TCall;
  std::string damaged = Good;
  damaged[RecordAt(2)] = 7;
  // What a repair that meets no fault leaves.
  const std::string reference = Dir.File("reference.kvo");
  WriteFileBytes(reference, damaged);
  OpenLog(reference);
  ASSERT_TRUE(RepairLogFile().Status.Ok());
  const std::string repaired = ReadFileBytes(reference);
  // The reference and its copy go away so that the directory checks below see nothing but what the
  // tested repair leaves.
  std::filesystem::remove(reference);
  std::filesystem::remove(reference + ".damaged-19950302");

  TFileFaultDriver faults;
  int failedCalls = 0;
  for (const TCall call : {TCall::Open, TCall::Read, TCall::Write, TCall::Sync, TCall::Rename,
                           TCall::Close, TCall::Stat, TCall::Lock}) {
    // Fails the first call of this kind, then the second and so on, each time on a fresh damaged
    // log. Once the fault does not fire, the repair makes fewer than n such calls and the next
    // kind is tried.
    for (int n = 1; n < 50; ++n) {
      SCOPED_TRACE("call " + std::to_string(static_cast<int>(call)) + " #" + std::to_string(n));
      for (const auto& entry : std::filesystem::directory_iterator(Dir.Path())) {
        if (entry.path() != Path)
          std::filesystem::remove(entry.path());
      }
      WriteFileBytes(Path, damaged);
      OpenLog(Path);
      faults.FailNth(call, n, EIO);
      const TRepairResult repair = RepairLogFile();
      // Fired has to be read before Reset, and Reset has to come before the checks, which read
      // files themselves.
      const bool fired = faults.Fired();
      faults.Reset();
      if (!fired)
        break;
      ++failedCalls;
      // A call whose failure the store can do without may fail unseen; then
      // the repair is whole.
      const std::string now = ReadFileBytes(Path);
      if (repair.Status.Ok())
        EXPECT_EQ(now, repaired);
      else
        EXPECT_TRUE(now == damaged || now == repaired);
      TLogDamage damage;
      OpenLog(Path);
      // Holds in either state: the damaged log gives these four by salvage, the repaired one has
      // no others.
      EXPECT_EQ(Salvaged(damage), (Texts{"one", "three", "four", "five"}));
      // Nothing is left but the log and, once made whole, its damaged copy.
      for (const auto& entry : std::filesystem::directory_iterator(Dir.Path())) {
        const std::string name = entry.path().filename().string();
        if (name == "test.kvo")
          continue;
        EXPECT_EQ(name, "test.kvo.damaged-19950302");
        // A copy under its final name must be complete, even when the repair failed after making
        // it.
        EXPECT_EQ(ReadFileBytes(entry.path().string()), damaged);
      }
    }
  }
  // The copy and the rewrite each open, write, sync and close.
  EXPECT_GE(failedCalls, 10);
}

}  // namespace
