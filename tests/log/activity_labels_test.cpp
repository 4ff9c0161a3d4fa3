#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "log/activity_labels.h"
#include "log/entry_filter.h"

namespace {

TEST(ActivityLabelsTest, CategoryAndTagsFollowTheConvention) {
  const struct {
    std::string Text;
    std::string Category;
    std::vector<std::string> Tags;
  } cases[] = {
      {"Design review", "", {}},
      {"Client A: design #ux #backend", "Client A", {"ux", "backend"}},
      {"a:b", "", {}},                       // a time or a link, not a category
      {"Meeting at 10:30 with Bo", "", {}},  // the first colon has no blank after it
      {"Admin:", "Admin", {}},
      {"  Admin  :  mail", "Admin", {}},
      {": no name", "", {}},
      {"Fix C# parser #code", "", {"code"}},  // "#" inside a word is text
      {"ticket no#12 #bug, #ops.", "", {"bug", "ops"}},
      {"## #", "", {}},
      {"#alone", "", {"alone"}},
      {"Build: #a#b", "Build", {"a"}},
      {"first line\r\nSecond: not a category", "", {}},
      {"Lesson: next line\r\n#later", "Lesson", {"later"}},
      // Code page 1252: letters beyond ASCII are part of words, the no-break
      // space is a blank.
      {"Caf\xE9: cr\xE8me #th\xE9 #\xE0\xA0suivre", "Caf\xE9", {"th\xE9", "\xE0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    const TActivityLabels labels = ParseActivityLabels(c.Text);
    EXPECT_EQ(labels.Category, c.Category);
    EXPECT_EQ(ActivityCategory(c.Text), c.Category);
    EXPECT_EQ(std::vector<std::string>(labels.Tags.begin(), labels.Tags.end()), c.Tags);
  }
}

TEST(ActivityLabelsTest, TagsAndLabelsCompareWithoutTheCaseOfAsciiLetters) {
  EXPECT_TRUE(HasActivityTag("Client A: review #UX", "ux"));
  EXPECT_TRUE(HasActivityTag("Client A: review #ux", "#UX"));
  EXPECT_FALSE(HasActivityTag("Client A: review #uxd", "ux"));
  EXPECT_FALSE(HasActivityTag("C#ux", "ux"));
  EXPECT_TRUE(SameLabel("client a", "Client A"));
  // Beyond ASCII the bytes are compared as they are.
  EXPECT_FALSE(SameLabel("\xC9t\xE9", "\xE9t\xE9"));
}

TEST(EntryFilterTest, CategoryAndEveryTagMustMatch) {
  const struct {
    std::string Typed;
    std::string Activity;
    bool Kept;
  } cases[] = {
      {"", "anything", true},
      {"client a", "Client A: design #ux", true},
      {"  Client   A ", "Client A: design", true},  // the words of the category, one blank apart
      {"Client", "Client A: design", false},
      {"#ux", "Client A: design #ux", true},
      {"#ux", "plain #UX text", true},
      {"#ux #backend", "Client A: design #ux", false},
      {"Client A #ux #backend", "Client A: review #backend #ux", true},
      {"Client A #ux", "Client B: review #ux", false},
      {"#", "a text with # in it", false},  // a lone "#" is a word of the category
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed + " / " + c.Activity);
    EXPECT_EQ(TEntryFilter(c.Typed).Matches(c.Activity), c.Kept);
  }
  EXPECT_TRUE(TEntryFilter(" ").IsEmpty());
  EXPECT_EQ(TEntryFilter("A b #x #y").GetTags(), (std::vector<std::string>{"x", "y"}));
}

}  // namespace
