/*
 * Checks where the program looks for its settings and help files, and how the main window acts on
 * the settings it reads and writes back. The path tests build folders in the fixture's temporary
 * directory and hand the lookup functions a program path or a ready-made place. The window tests
 * write a settings file, start a window on it and call CanClose, which writes the settings, before
 * they read the file again. LogOptions and the paths are globals that outlive a window, so a test
 * that needs a fresh start resets them first. Environment variables and the working directory are
 * changed for some tests and put back.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "app/program_globals.h"
#include "app/program_paths.h"
#include "app/settings.h"
#include "log/log_options.h"
#include "log/log_store.h"
#include "res/resource_ids.h"
#include "tests/ui/main_window_harness.h"
#include "tests/ui/ui_fixture.h"

namespace {

// What a root that cannot become user 65534 (a user namespace without it)
// gets from InstalledForAnOrdinaryUser.
constexpr int kNoOrdinaryUser = 2;

// FindProgramPlace(program).Installed as a user who is not root sees it: 1
// or 0, kNoOrdinaryUser, or -1 when the child failed.
int InstalledForAnOrdinaryUser(const std::string& program) {
  // Giving up root cannot be undone, so it happens in a child process, which reports its finding
  // through its exit status.
  const pid_t child = ::fork();
  // The child leaves through _exit, which skips the exit handlers and the output buffers it shares
  // in copy with the test program.
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    // The group is changed first, because after setuid the process no longer has the right to
    // change it. A test run that is not root skips both calls and judges as itself.
    if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
      ::_exit(kNoOrdinaryUser);
    ::_exit(FindProgramPlace(program).Installed ? 1 : 0);
  }
  int status = 0;
  // A failed fork, a failed wait and a child killed by a signal all count as failure.
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
    return -1;
  // The child itself exits with 0, 1 or 2; a higher status means that something else ended it.
  return WEXITSTATUS(status) <= kNoOrdinaryUser ? WEXITSTATUS(status) : -1;
}

class SettingsTest : public UiFixture {
 protected:
  // Writes the file beside the program, where the lookup starts, whatever it then says about a
  // user directory.
  void WriteSettingsFile(const std::string& text) {
    WriteFileBytes(Dir.File("KESTRAVO.INI"), text);
  }
};

TEST_F(SettingsTest, FilesSitBesideTheProgramUnlessSharedInstallationsSayOtherwise) {
  // No such program file is created; the lookup needs only its path.
  const std::string program = Dir.File("kestravo");
  const std::string user = Dir.File("Users/Ann");
  std::filesystem::create_directories(user);
  // UserDirectory counts only when NetShared is 1. Section and key names match in any case, a
  // slash at the end is dropped, and a leading $NAME or ~ is expanded. With no UserDirectory the
  // folder part is empty, which leaves "/KESTRAVO.INI".
  const struct {
    std::string Settings;
    std::string SettingsPath;
    std::string UserDirectory;
  } cases[] = {
      {"", Dir.File("KESTRAVO.INI"), ""},
      {"[Network Config]\nNetShared=0\nUserDirectory=" + user + "\n", Dir.File("KESTRAVO.INI"), ""},
      {"[Network Config]\nNetShared=1\nUserDirectory=" + user + "\n", user + "/KESTRAVO.INI", user},
      {"[network config]\nnetshared=1\nuserdirectory=" + user + "/\n", user + "/KESTRAVO.INI",
       user},
      {"[Network Config]\nNetShared=1\n", "/KESTRAVO.INI", ""},
      {"[Network Config]\nNetShared=1\nUserDirectory=$KESTRAVO_TEST_USERS/Ann\n",
       user + "/KESTRAVO.INI", user},
      {"[Network Config]\nNetShared=1\nUserDirectory=~/Ann\n", user + "/KESTRAVO.INI", user},
  };
  setenv("KESTRAVO_TEST_USERS", Dir.File("Users").c_str(), 1);
  // Copied into a string, since the setenv below may invalidate the pointer that getenv returned.
  const std::string home = getenv("HOME") ? getenv("HOME") : "";
  setenv("HOME", Dir.File("Users").c_str(), 1);
  for (const auto& c : cases) {
    WriteSettingsFile(c.Settings);
    const TProgramPaths paths = LocateProgramFiles(program);
    EXPECT_EQ(paths.SettingsPath, c.SettingsPath) << c.Settings;
    // The help file stays beside the program even when the settings move to the user's directory.
    EXPECT_EQ(paths.HelpPath, Dir.File("KESTRAVO.HLP")) << c.Settings;
    EXPECT_EQ(paths.UserDirectory, c.UserDirectory) << c.Settings;
  }
  setenv("HOME", home.c_str(), 1);
  unsetenv("KESTRAVO_TEST_USERS");
}

TEST_F(SettingsTest, ASharedInstallationWorksInTheUserDirectory) {
  const std::string user = Dir.File("ann");
  std::filesystem::create_directories(user);
  WriteSettingsFile("[Network Config]\nNetShared=1\nUserDirectory=" + user + "\n");
  // SetProgramPaths can change the working directory of the whole process, so it is remembered
  // here and restored for what follows.
  const auto before = std::filesystem::current_path();
  SetProgramPaths(Dir.File("kestravo"));
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(user));
  EXPECT_EQ(SettingsPath, user + "/KESTRAVO.INI");
  EXPECT_EQ(HelpPath, Dir.File("KESTRAVO.HLP"));
  std::filesystem::current_path(before);

  // A directory that does not exist leaves the current one.
  WriteSettingsFile("[Network Config]\nNetShared=1\nUserDirectory=" + Dir.File("gone") + "\n");
  SetProgramPaths(Dir.File("kestravo"));
  EXPECT_EQ(std::filesystem::current_path(), before);
  // The settings path still names the missing directory, although the program does not move there.
  EXPECT_EQ(SettingsPath, Dir.File("gone") + "/KESTRAVO.INI");
}

TEST_F(SettingsTest, AnInstalledCopyKeepsItsSettingsPerUserAndAPortableOneBesideItself) {
  const std::string bin = Dir.File("usr/bin");
  const std::string config = Dir.File("home/ann/.config");
  std::filesystem::create_directories(bin);
  // Of the four combinations, only an installed copy with no settings beside it uses the user's
  // configuration folder. A file beside the program wins over being installed.
  const struct {
    bool Installed;
    bool SettingsBeside;
    std::string SettingsPath;
    std::string SettingsFolder;
  } cases[] = {
      {true, false, config + "/kestravo/KESTRAVO.INI", config + "/kestravo"},
      {true, true, bin + "/KESTRAVO.INI", ""},
      {false, false, bin + "/KESTRAVO.INI", ""},
      {false, true, bin + "/KESTRAVO.INI", ""},
  };
  for (const auto& c : cases) {
    // Both places are emptied before each case, so the configuration folder has to be made anew
    // and no file from the case before is found.
    std::filesystem::remove_all(Dir.File("home"));
    std::filesystem::remove(bin + "/KESTRAVO.INI");
    // The position 7 marks this file, so reading it back below shows which file was used.
    if (c.SettingsBeside)
      WriteFileBytes(bin + "/KESTRAVO.INI", "[Activity Logger]\nLastWindowXPos=7\n");
    const TProgramPaths paths =
        LocateProgramFiles(TProgramPlace{bin + "/kestravo", c.Installed, config});
    EXPECT_EQ(paths.SettingsPath, c.SettingsPath) << c.Installed << c.SettingsBeside;
    EXPECT_EQ(paths.SettingsFolder, c.SettingsFolder) << c.Installed << c.SettingsBeside;

    // The window's settings land there, the folder made on the first write.
    SettingsPath = paths.SettingsPath;
    // The globals are set by hand from the result, because the window reads and writes through
    // them.
    SettingsFolder = paths.SettingsFolder;
    EXPECT_EQ(ReadSetting(settings::LastWindowXPos), c.SettingsBeside ? 7 : CW_USEDEFAULT);
    auto window = StartMainWindow();
    ASSERT_TRUE(window->CanClose());
    EXPECT_NE(ReadFileBytes(c.SettingsPath).find("HaveFile=0"), std::string::npos);
    // An installed copy must not leave a settings file in the program's folder.
    EXPECT_EQ(std::filesystem::exists(bin + "/KESTRAVO.INI"),
              c.SettingsPath == bin + "/KESTRAVO.INI");
  }
  EXPECT_TRUE(Boxes.Shown().empty());
}

TEST_F(SettingsTest, TheHelpFileIsBesideTheProgramOrInTheInstalledDataFolder) {
  const std::string bin = Dir.File("usr/bin");
  const std::string data = Dir.File("usr/share/kestravo");
  std::filesystem::create_directories(bin);
  const TProgramPlace place{bin + "/kestravo", true, Dir.File("config")};
  // With no help file in either place, the path beside the program is the answer.
  EXPECT_EQ(LocateProgramFiles(place).HelpPath, bin + "/KESTRAVO.HLP");
  std::filesystem::create_directories(data);
  WriteFileBytes(data + "/KESTRAVO.HLP", "<html></html>");
  // Normalised before comparing, because the same folder can be reached by a path with ".." in it.
  EXPECT_EQ(std::filesystem::path(LocateProgramFiles(place).HelpPath).lexically_normal(),
            std::filesystem::path(data + "/KESTRAVO.HLP"));
  // With a help file in both places, the one beside the program wins.
  WriteFileBytes(bin + "/KESTRAVO.HLP", "<html></html>");
  EXPECT_EQ(LocateProgramFiles(place).HelpPath, bin + "/KESTRAVO.HLP");
}

TEST_F(SettingsTest, AProgramFolderBesideTheInstalledDataOrNotWritableIsAnInstalledCopy) {
  const std::string bin = Dir.File("usr/bin");
  std::filesystem::create_directories(bin);
  // The folder can be written and has no data folder next to it, so the copy is portable.
  EXPECT_FALSE(FindProgramPlace(bin + "/kestravo").Installed);
  // The data folder is enough by itself, even when it is empty.
  std::filesystem::create_directories(Dir.File("usr/share/kestravo"));
  EXPECT_TRUE(FindProgramPlace(bin + "/kestravo").Installed);

  // Root may write into any folder, so the folders are judged by an ordinary
  // user, in a child process.
  namespace fs = std::filesystem;
  // The other user has to pass through the temporary folder to reach the two inside it; the right
  // to search it is enough for that.
  fs::permissions(Dir.Path(), fs::perms::others_exec, fs::perm_options::add);
  const std::string open = Dir.File("open");
  const std::string locked = Dir.File("locked");
  fs::create_directories(open);
  fs::create_directories(locked);
  fs::permissions(open, fs::perms::all);
  // Nobody gets the right to write, not even the owner, so the result is the same when the tests
  // run as an ordinary user.
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  const int openInstalled = InstalledForAnOrdinaryUser(open + "/kestravo");
  if (openInstalled == kNoOrdinaryUser) {
    // GTEST_SKIP returns from the test, so the owner's rights are given back before it, as they
    // are at the normal end.
    fs::permissions(locked, fs::perms::owner_all);
    GTEST_SKIP() << "no user 65534 to judge the folders as";
  }
  EXPECT_EQ(openInstalled, 0);
  EXPECT_EQ(InstalledForAnOrdinaryUser(locked + "/kestravo"), 1);
  fs::permissions(locked, fs::perms::owner_all);
}

TEST_F(SettingsTest, ASettingsFileThatCannotBeWrittenIsSaidOnce) {
  // The folder of this path does not exist, so writing the settings fails.
  SettingsPath = Dir.File("gone/KESTRAVO.INI");
  auto window = StartMainWindow();
  ASSERT_TRUE(window->CanClose());
  ASSERT_EQ(Boxes.Shown().size(), 1u);
  EXPECT_EQ(Boxes.Shown()[0].Caption, "Settings");
  EXPECT_NE(Boxes.Shown()[0].Text.find(SettingsPath), std::string::npos);
  // The second attempt meets the same missing folder but adds no further box.
  ASSERT_TRUE(window->CanClose());
  EXPECT_EQ(Boxes.Shown().size(), 1u);
}

TEST_F(SettingsTest, NoSettingsFileMeansNoLogAndTheDefaultPosition) {
  std::filesystem::remove(Dir.File("KESTRAVO.INI"));
  auto window = StartMainWindow();
  EXPECT_EQ(LogOptions.HaveFile, 0);
  EXPECT_EQ(window->GetCaption(), "Activity Log");
  EXPECT_TRUE(Boxes.Shown().empty());
  ASSERT_TRUE(window->CanClose());
  EXPECT_NE(SettingsText().find("HaveFile=0"), std::string::npos);
  // No log was ever open, so there is no name to write.
  EXPECT_EQ(SettingsText().find("LastFile"), std::string::npos);
}

TEST_F(SettingsTest, ALastFileIsReopenedOnlyWhenItIsStillALog) {
  const std::string log = CreateLog("log.kvo", "Good", "Jo");
  const std::string text = Dir.File("text.txt");
  WriteFileBytes(text, "not a log");
  const std::string truncated = Dir.File("cut.kvo");
  // The first 40 bytes of a real log: it begins like one but is cut short.
  WriteFileBytes(truncated, ReadFileBytes(log).substr(0, 40));
  // A log opens only when HaveFile is 1 and the file can be read as a log. HaveFile=0 is respected
  // without a message, and "yes" is no number and counts as 0. A file that is missing, foreign or
  // cut short brings one box and leaves the window without a log.
  const struct {
    std::string Settings;
    int HaveFile;
    std::string Caption;
    const char* BoxCaption;  // nullptr: no box
  } cases[] = {
      {"HaveFile=1\nLastFile=" + log, 1, "Good", nullptr},
      {"HaveFile=0\nLastFile=" + log, 0, "Activity Log", nullptr},
      {"HaveFile=1\nLastFile=" + Dir.File("gone.kvo"), 0, "Activity Log", "File Error"},
      {"HaveFile=1\nLastFile=" + text, 0, "Activity Log", "File Error"},
      {"HaveFile=1\nLastFile=" + truncated, 0, "Activity Log", "File Error"},
      {"HaveFile=yes\nLastFile=" + log + "\nLastWindowXPos=left", 0, "Activity Log", nullptr},
  };
  for (const auto& c : cases) {
    // Cleared for each case, or the log opened by the first would still count as open in the next.
    LogOptions = TLogOptions();
    WriteSettingsFile("[Activity Logger]\n" + c.Settings + "\n");
    // A recorder for each case, so the number of boxes is that of this start alone.
    TMessageBoxRecorder boxes;
    auto window = StartMainWindow();
    EXPECT_EQ(LogOptions.HaveFile, c.HaveFile) << c.Settings;
    EXPECT_EQ(window->GetCaption(), c.Caption) << c.Settings;
    if (c.BoxCaption) {
      ASSERT_EQ(boxes.Shown().size(), 1u) << c.Settings;
      EXPECT_EQ(boxes.Shown()[0].Caption, c.BoxCaption);
    } else {
      EXPECT_TRUE(boxes.Shown().empty()) << c.Settings;
    }
    ASSERT_TRUE(window->CanClose());
    // A log that is not open is not written as the last one, and its name stays.
    EXPECT_NE(SettingsText().find("HaveFile=" + std::to_string(c.HaveFile)), std::string::npos);
    EXPECT_NE(SettingsText().find("LastFile="), std::string::npos);
  }
  // Trying to open a file that is no log leaves its bytes as they were.
  EXPECT_EQ(ReadFileBytes(text), "not a log");
}

TEST_F(SettingsTest, AParkedActivityBeyondTheEndIsReportedAndNotResumed) {
  const std::string log = CreateLog("log.kvo", "Parked", "Jo");
  // Saves a running activity whose entry is said to lie at 4000, then cuts the file at the first
  // entry. The header still promises an activity, but there is nothing to read at its position.
  LogOptions.Running = 1;
  LogOptions.RunningEntryPos = 4000;  // far beyond the end of the file
  ASSERT_TRUE(SaveRunState(MakeEntry(2, 3, 1995, 9, 0, 9, 0)).Ok());
  WriteFileBytes(log, ReadFileBytes(log).substr(0, LogOptions.FirstEntryPos));
  WriteSettingsFile("[Activity Logger]\nHaveFile=1\nLastFile=" + log + "\n");
  LogOptions = TLogOptions();
  auto window = StartMainWindow();
  // Only the activity is given up; the log itself opens as usual.
  EXPECT_EQ(LogOptions.HaveFile, 1);
  EXPECT_EQ(LogOptions.Running, 0);
  // The button offers to start, so the window and the options agree that nothing is running.
  EXPECT_EQ(window->ChildWithId(IDC_START_STOP_BUTTON)->GetCaption(), "Start Activity");
  ASSERT_EQ(Boxes.Shown().size(), 1u);
  EXPECT_EQ(Boxes.Shown()[0].Caption, "File Error");
  EXPECT_NE(Boxes.Shown()[0].Text.find("was last closed cannot be read"), std::string::npos);
}

TEST_F(SettingsTest, ThePositionIsReadAndWrittenBack) {
  WriteSettingsFile("[Activity Logger]\nLastWindowXPos=120\nLastWindowYPos=80\n");
  auto window = StartMainWindow();
  EXPECT_EQ(window->Attr.X, 120);
  EXPECT_EQ(window->Attr.Y, 80);
  // The position changes and the size is passed through as it was. Minimising follows the move, so
  // the numbers read back are 30 and 40 and not the 120 and 80 of the start.
  window->MoveWindow(30, 40, window->Attr.W, window->Attr.H);
  window->ShowWindow(SW_MINIMIZE);
  ASSERT_TRUE(window->CanClose());
  // The position it had before it was minimised.
  EXPECT_EQ(ReadSetting(settings::LastWindowXPos), 30);
  EXPECT_EQ(ReadSetting(settings::LastWindowYPos), 40);
}

}  // namespace
