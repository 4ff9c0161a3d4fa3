// WinHelp with the help window on Qt's offscreen platform.
#include "platform/gui/win_help.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/gui/help_window.h"
#include "platform/core/module_file.h"

namespace {

// A help file whose topics lie far apart, each followed by enough text to be
// scrolled to the top of the window.
std::string HelpFileText() {
  std::string filler;
  for (int i = 0; i < 80; ++i)
    filler += "<p>More words about this subject.</p>\n";
  std::string text = "<html><head><title>Test Help</title></head><body>\n";
  text += "<h1><a name=\"contents\"></a>Contents</h1>\n" + filler;
  // The anchors are named after the context numbers that the tests pass with HELP_CONTEXT.
  for (const char* topic : {"1002", "1003"}) {
    text += std::string("<h1><a name=\"") + topic + "\"></a>Topic " + topic + "</h1>\n" + filler;
  }
  return text + "</body></html>\n";
}

// The text of the line at the top of the help window.
std::string TopLine() {
  // A hidden window counts as none, because TearDown hides the window but leaves the object for
  // later tests.
  THelpWindow* window = THelpWindow::Existing();
  if (!window || !window->isVisible())
    return "(no help window)";
  QTextBrowser* browser = window->Browser();
  // The point lies in the viewport, a few pixels in from its corner, so the text found follows the
  // scroll position.
  return browser->cursorForPosition(QPoint(4, 4)).block().text().toStdString();
}

class WinHelpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder, so tests running at the same time do not share files.
    Dir = std::filesystem::temp_directory_path() /
          ("kestravo_help_" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(Dir);
    HelpFile = (Dir / "KESTRAVO.HLP").string();
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before a test opens it.
    std::ofstream(HelpFile) << HelpFileText();
  }
  void TearDown() override {
    // Viewer and message box handler are global; the handler in one test refers to that test's
    // local strings and must not stay installed.
    SetHelpViewer({});
    SetMessageBoxHandler({});
    if (THelpWindow* window = THelpWindow::Existing())
      window->hide();
    std::filesystem::remove_all(Dir);
  }
  std::filesystem::path Dir;
  std::string HelpFile;
};

TEST_F(WinHelpTest, OpensTheTopicAskedForInOneWindow) {
  ASSERT_TRUE(WinHelp(nullptr, HelpFile, HELP_CONTEXT, 1003));
  THelpWindow* window = THelpWindow::Existing();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle().toStdString(), "Test Help");
  EXPECT_EQ(TopLine(), "Topic 1003");

  ASSERT_TRUE(WinHelp(nullptr, HelpFile, HELP_CONTEXT, 1002));
  // The same object as before: a further request moves the open window to the new topic.
  EXPECT_EQ(THelpWindow::Existing(), window);
  EXPECT_EQ(TopLine(), "Topic 1002");

  ASSERT_TRUE(WinHelp(nullptr, HelpFile, HELP_INDEX, 0));
  EXPECT_EQ(TopLine(), "Contents");
}

TEST_F(WinHelpTest, TopicTheFileLacksShowsTheContents) {
  // Starting at topic 1003 makes the jump to the contents visible; a window just opened might
  // stand there anyway.
  ASSERT_TRUE(WinHelp(nullptr, HelpFile, HELP_CONTEXT, 1003));
  ASSERT_TRUE(WinHelp(nullptr, HelpFile, HELP_CONTEXT, 4711));
  EXPECT_EQ(TopLine(), "Contents");
}

TEST_F(WinHelpTest, MissingFileIsReportedByName) {
  std::string caption, text;
  // Stands in for the real box, which would wait for a click. The views are copied because they
  // need not stay valid after the call.
  SetMessageBoxHandler([&](HWND, std::string_view t, std::string_view c, unsigned) {
    text = t;
    caption = c;
    return IDOK;
  });
  const std::string missing = (Dir / "GONE.HLP").string();
  EXPECT_FALSE(WinHelp(nullptr, missing, HELP_CONTEXT, 1001));
  EXPECT_EQ(caption, "Help");
  EXPECT_NE(text.find(missing), std::string::npos) << text;
  EXPECT_EQ(TopLine(), "(no help window)");
}

TEST_F(WinHelpTest, RecordingViewerKeepsTheRequestAndOpensNothing) {
  SetHelpViewer(RecordingHelpViewer());
  // No such file has to exist, since the request is recorded without being opened.
  EXPECT_TRUE(WinHelp(nullptr, "/opt/kestravo/KESTRAVO.HLP", HELP_CONTEXT, 1005));
  std::optional<THelpRequest> request = LastHelpRequest();
  ASSERT_TRUE(request.has_value());
  EXPECT_EQ(request->HelpFile, "/opt/kestravo/KESTRAVO.HLP");
  EXPECT_EQ(request->Command, HELP_CONTEXT);
  EXPECT_EQ(request->Data, 1005u);
  EXPECT_EQ(TopLine(), "(no help window)");

  EXPECT_TRUE(WinHelp(nullptr, HelpFile, HELP_INDEX, 0));
  // The second request has replaced the first; only the last one can be read back.
  EXPECT_EQ(LastHelpRequest()->Command, HELP_INDEX);
  EXPECT_EQ(LastHelpRequest()->HelpFile, HelpFile);
}

TEST_F(WinHelpTest, ProgramsHelpFileOpensAtItsTopics) {
  // The help file is expected in the folder of the running program.
  const std::string helpFile =
      (std::filesystem::path(GetModuleFileName()).parent_path() / "KESTRAVO.HLP").string();
  ASSERT_TRUE(WinHelp(nullptr, helpFile, HELP_CONTEXT, 1013));
  // rfind from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(TopLine().rfind("How To's", 0), 0u) << TopLine();
  ASSERT_TRUE(WinHelp(nullptr, helpFile, HELP_CONTEXT, 1003));
  EXPECT_EQ(TopLine().rfind("Activity Stopped dialog box", 0), 0u) << TopLine();
}

}  // namespace
