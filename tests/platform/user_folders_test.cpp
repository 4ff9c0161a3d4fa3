/*
 * Checks how paths with a tilde or environment variables are expanded and how the user's config
 * folder is chosen. Both depend on the process environment, so each test sets its variables
 * through the fixture, which restores them when the test ends.
 */
#include "platform/core/user_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Sets variables for one test and puts back what was there.
class UserFoldersTest : public ::testing::Test {
 protected:
  // The old value is copied into a string because setenv may invalidate the pointer from getenv. A
  // null value unsets the variable, and nullopt records that it was not set before.
  void Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    Saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~UserFoldersTest() override {
    // Backwards, because a variable may be set several times in a test: its first entry holds the
    // value from before the test and has to be written last.
    for (auto it = Saved.rbegin(); it != Saved.rend(); ++it) {
      if (it->second)
        setenv(it->first.c_str(), it->second->c_str(), 1);
      else
        unsetenv(it->first.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> Saved;
};

TEST_F(UserFoldersTest, HomeAndVariablesAreExpandedAndUnknownOnesKept) {
  Set("HOME", "/home/ann");
  Set("KV_DIR", "/srv/logs");
  Set("KV_UNSET", nullptr);
  // A tilde counts only at the start and before a slash or the end. Unset variables, an unclosed
  // brace, a digit after the dollar and a lone dollar leave the text as it was.
  const struct {
    const char* Text;
    const char* Expanded;
  } cases[] = {
      {"~", "/home/ann"},
      {"~/.config/kestravo", "/home/ann/.config/kestravo"},
      {"~ann/x", "~ann/x"},
      {"/a/~/b", "/a/~/b"},
      {"$HOME/k", "/home/ann/k"},
      {"${KV_DIR}/k", "/srv/logs/k"},
      {"$KV_DIR$KV_DIR", "/srv/logs/srv/logs"},
      {"$KV_UNSET/k", "$KV_UNSET/k"},
      {"${KV_UNSET}/k", "${KV_UNSET}/k"},
      {"${KV_DIR/k", "${KV_DIR/k"},
      {"cost $5", "cost $5"},
      {"end$", "end$"},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ExpandUserPath(c.Text), c.Expanded) << c.Text;

  Set("HOME", nullptr);
  EXPECT_EQ(ExpandUserPath("~/k"), "~/k");
}

TEST_F(UserFoldersTest, TheConfigFolderIsXdgConfigHomeWhenAbsoluteElseTheHomesConfig) {
  Set("HOME", "/home/ann");
  Set("XDG_CONFIG_HOME", "/cfg");
  EXPECT_EQ(UserConfigFolder(), "/cfg");
  Set("XDG_CONFIG_HOME", "relative/cfg");
  EXPECT_EQ(UserConfigFolder(), "/home/ann/.config");
  Set("XDG_CONFIG_HOME", nullptr);
  EXPECT_EQ(UserConfigFolder(), "/home/ann/.config");
  Set("HOME", nullptr);
  // XDG_CONFIG_HOME is still unset here, so neither source is left.
  EXPECT_EQ(UserConfigFolder(), "");
}

}  // namespace
