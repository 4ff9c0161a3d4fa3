// Every store operation with each of its file calls failed in turn: the log
// then reads back as it was or as the operation leaves it, never as a third
// thing, the next append goes after its last entry, and a failure says why.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "log/log_entries.h"
#include "log/log_options.h"
#include "log/log_reader.h"
#include "log/log_repair.h"
#include "log/log_sort.h"
#include "log/log_store.h"
#include "tests/support/file_fault_driver.h"
#include "tests/support/log_fixture.h"

namespace {

using TCall = file_calls::TCall;

// What a log holds, as a reader sees it.
struct TLogState {
  // The names, delimiters and option flags joined into one string, so that a change to a single
  // option makes two states differ.
  std::string Header;  // or why it cannot be read
  // The last element can also be a note about damage or a misplaced end, so the size is not always
  // the number of records read.
  std::vector<std::string> Entries;
  // Empty unless the log says that an activity is running.
  std::string Parked;
  bool operator==(const TLogState&) const = default;
};

// GoogleTest finds this by its name and argument type when a comparison fails. It prints the count
// and the last entry, since a state here can hold 2000 entries.
void PrintTo(const TLogState& state, std::ostream* out) {
  *out << state.Header << ", " << state.Entries.size() << " entries"
       << (state.Entries.empty() ? "" : ", the last " + state.Entries.back())
       << ", parked: " << state.Parked;
}

// Uses the raw date and time values, so any change to them shows, whatever the display format.
std::string Describe(const TLogItem& item) {
  return std::to_string(item.Date.Value()) + " " + std::to_string(item.StartTime.Value()) + " " +
         std::to_string(item.StopTime.Value()) + " " + item.Activity;
}

// Opens the log into its own TLogOptions, which leaves the global LogOptions as the operation set
// it. Trouble is put into the state as text instead of failing here, so a broken log compares
// unequal to a sound one and the caller's message shows what was found.
TLogState ReadState(const std::string& path) {
  TLogState state;
  if (!std::filesystem::exists(path))
    return {"missing", {}, {}};
  TLogOptions log;
  // If the log cannot be opened, its raw bytes stand for the state, so two such files are equal
  // just when their bytes are. This is how other.kvo reads before a copy or create, as its text is
  // no log.
  if (TStoreResult opened = OpenLogFile(path, log); !opened.Ok())
    return {"bytes " + ReadFileBytes(path), {}, {}};
  state.Header = log.ProjectName + "|" + log.ProjectOwner + "|" + log.FieldDelimiter +
                 log.RecordDelimiter + "|" + std::to_string(log.RemoveReturns) +
                 std::to_string(log.FieldHeaders) + std::to_string(log.IncludeDuration) +
                 std::to_string(log.IncludeTotalDuration) + std::to_string(log.ShowHeaders) +
                 std::to_string(log.ShowDuration) + std::to_string(log.DeleteConfirm) + "|" +
                 std::to_string(log.Running);
  TLogReader reader(path, log.FirstEntryPos);
  for (std::uint32_t i = 0; i < log.EntryCount; ++i) {
    std::unique_ptr<TLogItem> item = reader.Read();
    if (!item) {
      state.Entries.push_back("damaged: " + reader.GetError().Message());
      // Reading stops at the damage, so the check of the end and the parked activity are left out
      // of such a state.
      return state;
    }
    state.Entries.push_back(Describe(*item));
  }
  // The entries must end exactly at RunningEntryPos, where the parked activity is read from. A
  // mismatch becomes an extra entry, which makes the state differ.
  if (reader.Position() != log.RunningEntryPos)
    state.Entries.push_back("the end is recorded elsewhere");
  if (log.Running == 1) {
    TLogReader parked(path, log.RunningEntryPos);
    std::unique_ptr<TLogItem> item = parked.Read();
    state.Parked =
        item ? std::to_string(item->Date.Value()) + " " + std::to_string(item->StartTime.Value())
             : "unreadable";
  }
  return state;
}

// The log an operation starts from.
enum class TBase {
  Sound,
  Parked,   // a running activity parked behind the entries
  Damaged,  // one record in the middle does not read
};

struct TOperation {
  const char* Name;
  TBase Base;
  const char* Target;  // the file changed, when not the log
  // Takes no arguments: it works on the log that the global LogOptions names, so that log must be
  // opened first.
  std::function<TStoreResult()> Run;
};

// Dated after the base entries, which are all in February, and with a text of its own, so it
// cannot be mistaken for one of them.
const TLogItem kProbe = MakeEntry(9, 3, 1995, 7, 0, 8, 0, "probe");

class StoreFaultTest : public LogFixture {
 protected:
  // A log of more than 64 KiB in no order, so that a rewrite takes several
  // writes.
  void MakeBase(TBase base) {
    Path = CreateLog("log.kvo", "Project", "Owner");
    TLogEntries entries;
    // As 28 is a multiple of 7, the days run 1, 8, 15, 22, 1 and so on. The log is therefore out
    // of order and has many equal keys, and sorting it changes what is read.
    for (int i = 0; i < 2000; ++i)
      entries.Append(
          MakeEntry(1 + (i * 7) % 28, 2, 1995, 9, 0, 10, 0, "entry " + std::to_string(i)).View());
    ASSERT_TRUE(RewriteLogEntries(entries).Ok());
    if (base == TBase::Parked) {
      LogOptions.Running = 1;
      ASSERT_TRUE(SaveRunState(MakeEntry(2, 3, 1995, 11, 0, 11, 0, "parked")).Ok());
    }
    if (base == TBase::Damaged) {
      OpenLog(Path);
      // After 1000 reads the position is the start of record 1001. The byte changed below lies
      // just inside that record, so the 1000 before it still read.
      TLogReader reader(Path, LogOptions.FirstEntryPos);
      for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(reader.Read());
      std::string bytes = ReadFileBytes(Path);
      bytes[reader.Position() + 1] = 'X';
      WriteFileBytes(Path, bytes);
    }
    ASSERT_GT(ReadFileBytes(Path).size(), 64u * 1024);
    // A mode that differs from the 0644 of a new file under the common umask 022, so a replacement
    // that drops the old permissions is noticed.
    ASSERT_EQ(chmod(Path.c_str(), 0640), 0);
    Base = ReadFileBytes(Path);
    // The file a copy or a new log replaces.
    WriteFileBytes(Dir.File("other.kvo"), "a file of the user's");
    Other = ReadFileBytes(Dir.File("other.kvo"));
  }

  // Puts both files back and reopens the log. Reopening matters because operations change
  // LogOptions in memory, and a failed run may leave those changes there. Files with ".damaged-"
  // in their name are removed so that they do not pile up over the repair runs.
  void Restore() {
    for (const auto& file : std::filesystem::directory_iterator(Dir.Path())) {
      if (file.path().filename().string().find(".damaged-") != std::string::npos)
        std::filesystem::remove(file.path());
    }
    WriteFileBytes(Path, Base);
    WriteFileBytes(Dir.File("other.kvo"), Other);
    OpenLog(Path);
  }

  std::string TargetOf(const TOperation& op) const {
    return op.Target ? Dir.File(op.Target) : Path;
  }

  void ExpectNoTemporaryFile() {
    for (const auto& file : std::filesystem::directory_iterator(Dir.Path()))
      EXPECT_NE(file.path().extension(), ".tmp") << "left behind: " << file.path();
  }

  // Appends kProbe: the log takes it after its last entry and keeps the rest.
  void ExpectNextAppendFits(const std::string& path, const TLogState& before) {
    // Nothing can be appended to a file that is missing or does not open as a log.
    if (before.Header == "missing" || before.Header.rfind("bytes ", 0) == 0)
      return;
    // Behind a damaged record the probe is not read either.
    if (!before.Entries.empty() && before.Entries.back().rfind("damaged: ", 0) == 0)
      return;
    // Reopening drops what the operation left in LogOptions and switches to the target when that
    // is other.kvo.
    OpenLog(path);
    const TStoreResult probe = AppendLogEntry(kProbe);
    ASSERT_TRUE(probe.Ok()) << probe.Message();
    // Only the list of entries may grow; the header and a parked activity have to stay as they
    // were.
    TLogState expected = before;
    expected.Entries.push_back(Describe(kProbe));
    EXPECT_EQ(ReadState(path), expected);
  }

  std::string Path;
  std::string Base;
  std::string Other;
};

// Several of these set a field of LogOptions and then call the store function that writes it. Each
// must change what ReadState sees, or old and new could not be told apart.
std::vector<TOperation> Operations() {
  const TLogItem entry = MakeEntry(3, 3, 1995, 13, 0, 14, 0, "added");
  // Leaves out entry 0, since writing the same entries back would change nothing that is read.
  const auto dropFirst = [] {
    TLogEntries kept;
    TLogReader reader(LogOptions.FileName, LogOptions.FirstEntryPos);
    for (std::uint32_t i = 0; i < LogOptions.EntryCount; ++i) {
      std::unique_ptr<TLogItem> item = reader.Read();
      if (i > 0 && item)
        kept.Append(item->View());
    }
    return RewriteLogEntries(kept);
  };
  return {
      {"append", TBase::Sound, nullptr, [=] { return AppendLogEntry(entry); }},
      {"append before a parked activity", TBase::Parked, nullptr,
       [=] { return AppendLogEntry(entry); }},
      {"store the stopped activity", TBase::Parked, nullptr,
       [] {
         // Cleared before the call, so that the log written no longer counts the activity as
         // running.
         LogOptions.Running = 0;
         // The activity that was parked, stopped.
         return StoreStoppedActivity(MakeEntry(2, 3, 1995, 11, 0, 12, 30, "stopped"));
       }},
      {"rewrite", TBase::Sound, nullptr, dropFirst},
      {"rewrite before a parked activity", TBase::Parked, nullptr, dropFirst},
      {"sort", TBase::Sound, nullptr, [] { return SortLogEntries(); }},
      {"list options", TBase::Sound, nullptr,
       [] {
         LogOptions.ShowDuration = 0;
         return WriteListOptions();
       }},
      {"export options", TBase::Sound, nullptr,
       [] {
         LogOptions.FieldDelimiter = ';';
         return WriteExportOptions();
       }},
      {"park the running activity", TBase::Sound, nullptr,
       [] {
         LogOptions.Running = 1;
         return SaveRunState(MakeEntry(2, 3, 1995, 15, 0, 15, 0, "timed"));
       }},
      {"end the timing", TBase::Parked, nullptr,
       [] {
         LogOptions.Running = 0;
         // With Running at 0 there is no activity to park, so an empty item is passed.
         return SaveRunState(TLogItem());
       }},
      {"repair", TBase::Damaged, nullptr, [] { return RepairLogFile().Status; }},
      {"copy", TBase::Sound, "other.kvo",
       [] {
         // Cuts the path at its last slash: "dir/log.kvo" becomes "dir" and then "dir/other.kvo",
         // the file that Restore resets.
         return CopyLogFile(LogOptions.FileName.substr(0, LogOptions.FileName.rfind('/')) +
                            "/other.kvo");
       }},
      {"create", TBase::Sound, "other.kvo",
       [] {
         return CreateLogFile(
             LogOptions.FileName.substr(0, LogOptions.FileName.rfind('/')) + "/other.kvo", "New",
             "Log");
       }},
  };
}

// A clean run of each operation first records the state it leaves. Then, for each kind of call,
// another clean run counts the calls, and the operation is repeated with call 1, 2 and so on up to
// that count failing with EIO. Three writes, for example, give three runs, each from the restored
// base.
TEST_F(StoreFaultTest, EveryFailedCallLeavesTheOldLogOrTheNewAndSaysWhy) {
  constexpr TCall kCalls[] = {TCall::Open,   TCall::Read,  TCall::Write, TCall::Sync, TCall::Rename,
                              TCall::Remove, TCall::Close, TCall::Stat,  TCall::Lock};
  for (const TBase base : {TBase::Sound, TBase::Parked, TBase::Damaged}) {
    MakeBase(base);
    for (const TOperation& op : Operations()) {
      if (op.Base != base)
        continue;
      SCOPED_TRACE(op.Name);
      const std::string target = TargetOf(op);
      Restore();
      const TLogState oldState = ReadState(target);
      TFileFaultDriver faults;
      OpenLog(Path);
      const TStoreResult done = op.Run();
      ASSERT_TRUE(done.Ok()) << done.Message();
      const TLogState newState = ReadState(target);
      ASSERT_NE(newState, oldState) << "the operation changes what is read";
      struct stat st {};
      ASSERT_EQ(stat(target.c_str(), &st), 0);
      const auto mode = st.st_mode & 0777;

      int failures = 0;
      for (const TCall call : kCalls) {
        Restore();
        // Reset comes after Restore, so the count covers the calls of the operation alone.
        faults.Reset();
        op.Run();
        const int calls = faults.Count(call);
        for (int n = 1; n <= calls; ++n) {
          SCOPED_TRACE("call kind " + std::to_string(static_cast<int>(call)) + " #" +
                       std::to_string(n));
          Restore();
          faults.FailNth(call, n, EIO);
          const TStoreResult result = op.Run();
          // The faults are cleared before the state is read, or a pending one could hit the check
          // itself.
          faults.Reset();
          const TLogState state = ReadState(target);
          // A write, sync, rename or close that fails is never taken as done;
          // a failed read, say, may be passed by reading again.
          const bool mustFail = call == TCall::Write || call == TCall::Sync ||
                                call == TCall::Rename || call == TCall::Close;
          EXPECT_TRUE(!result.Ok() || !mustFail) << "a failed call was ignored";
          if (result.Ok()) {
            EXPECT_EQ(state, newState) << "success reported for what was not done";
          } else {
            ++failures;
            // Both states are accepted because a call can fail after the new content is already in
            // place.
            EXPECT_TRUE(state == oldState || state == newState) << "a third log";
            EXPECT_NE(result.Message().find(std::strerror(EIO)), std::string::npos)
                << result.Message();
            // A copy's failure may be the log's, which it reads.
            EXPECT_TRUE(result.Message().find(target) != std::string::npos ||
                        result.Message().find(Path) != std::string::npos)
                << result.Message();
          }
          // Checked just for the log itself, as a copy or a new log goes to another file. The mode
          // to match is the one seen after the clean run.
          if (state == newState && !op.Target) {
            ASSERT_EQ(stat(target.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, mode) << "the permission bits are kept";
          }
          ExpectNoTemporaryFile();
          // Comes last because it changes the file; the next Restore undoes that.
          ExpectNextAppendFits(target, state);
        }
      }
      // Without this, an operation whose calls never reach the driver would run no faulty case and
      // still pass.
      EXPECT_GT(failures, 3) << "the faults reached the operation";
    }
  }
}

}  // namespace
