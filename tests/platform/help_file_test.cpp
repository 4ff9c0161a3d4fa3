// The help file beside the program: a topic for every context number the
// program asks for, each under its own heading, and no link that leads nowhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "platform/core/module_file.h"
#include "res/help_topics.h"

namespace {

// Reads the whole file as bytes from the directory of the running program, so the working
// directory does not matter. A file that cannot be opened gives an empty string, which callers
// have to check for.
std::string HelpFileText() {
  std::filesystem::path path =
      std::filesystem::path(GetModuleFileName()).parent_path() / "KESTRAVO.HLP";
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Collects the first capture group of each match; the pattern must have one. The results are
// copied into strings, so the set does not depend on the text or on the temporary regex the
// callers pass. Repeated links collapse into one entry.
std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
  std::set<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
       it != std::sregex_iterator(); ++it) {
    found.insert((*it)[1]);
  }
  return found;
}

struct TTopic {
  std::string Context;
  std::string Heading;
};

class HelpTopicTest : public ::testing::TestWithParam<TTopic> {};

TEST_P(HelpTopicTest, StandsUnderItsAnchor) {
  const std::string text = HelpFileText();
  ASSERT_FALSE(text.empty()) << "KESTRAVO.HLP is not beside the program";
  const std::string anchor = "<h1><a name=\"" + GetParam().Context + "\"></a>";
  std::size_t at = text.find(anchor);
  ASSERT_NE(at, std::string::npos);
  // Compares only as many characters as the heading has, directly after the anchor, so further
  // text behind the heading does not fail the test.
  EXPECT_EQ(text.compare(at + anchor.size(), GetParam().Heading.size(), GetParam().Heading), 0)
      << text.substr(at, 80);
}

// The context also becomes the suffix of the test's name, so each one must be unique and made of
// letters, digits or underscores; a word or a decimal number fits.
INSTANTIATE_TEST_SUITE_P(
    Topics, HelpTopicTest,
    ::testing::Values(
        TTopic{"contents", "Activity Log Help"},
        TTopic{std::to_string(kHelpNewLog), "New Activity Log dialog box"},
        TTopic{std::to_string(kHelpExportLog), "Export Log dialog box"},
        TTopic{std::to_string(kHelpActivityStopped), "Activity Stopped dialog box"},
        TTopic{std::to_string(kHelpEnterNewActivity), "Enter New Activity dialog box"},
        TTopic{std::to_string(kHelpLogInformation), "Activity Log Information dialog box"},
        TTopic{std::to_string(kHelpEditActivity), "Edit Activity dialog box"},
        TTopic{std::to_string(kHelpWindows), "Windows"},
        TTopic{std::to_string(kHelpDialogBoxes), "Dialog Boxes"},
        TTopic{std::to_string(kHelpHowTos), "How To's"},
        TTopic{std::to_string(kHelpMenus), "Menus"}),
    [](const auto& info) { return info.param.Context; });

TEST(HelpFile, EveryLinkLeadsToAnAnchor) {
  const std::string text = HelpFileText();
  std::set<std::string> anchors = Matches(text, std::regex(R"(<a name="([^"]+)\")"));
  // Matches only links that begin with a hash sign, those within the file itself.
  std::set<std::string> links = Matches(text, std::regex(R"(<a href="#([^"]+)\")"));
  // With no links found the loop below would pass without checking anything.
  ASSERT_FALSE(links.empty());
  for (const std::string& link : links)
    EXPECT_TRUE(anchors.count(link)) << link;
}

}  // namespace
