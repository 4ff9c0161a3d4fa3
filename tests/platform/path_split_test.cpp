/*
 * Splits paths into drive, directory, name and extension under POSIX and Windows rules, one table
 * row per case. Each row gives the style, the path and the four parts expected.
 */
#include "platform/core/path_split.h"

#include <gtest/gtest.h>

namespace {

struct TSplitCase {
  TPathStyle Style;
  const char* Path;
  TPathParts Parts;
};

// GoogleTest finds this overload by its name and argument type and uses it to print a failing case
// readably.
void PrintTo(const TSplitCase& c, std::ostream* out) {
  *out << (c.Style == TPathStyle::Windows ? "Windows " : "POSIX ") << c.Path;
}

class PathSplitTest : public ::testing::TestWithParam<TSplitCase> {};

TEST_P(PathSplitTest, SplitsIntoFourParts) {
  const TSplitCase& c = GetParam();
  TPathParts parts = SplitPath(c.Path, c.Style);
  EXPECT_EQ(parts.Drive, c.Parts.Drive);
  EXPECT_EQ(parts.Dir, c.Parts.Dir);
  EXPECT_EQ(parts.Name, c.Parts.Name);
  EXPECT_EQ(parts.Ext, c.Parts.Ext);
  // Joined again, the parts must give the exact input: the colon stays with the drive, the last
  // separator with the directory and the dot with the extension.
  EXPECT_EQ(parts.Drive + parts.Dir + parts.Name + parts.Ext, c.Path);
}

constexpr auto P = TPathStyle::Posix;
constexpr auto W = TPathStyle::Windows;

// Only the last dot of the name starts an extension: "log.tar.gz" gives "log.tar" and ".gz", while
// ".profile" and ".." have none. In POSIX style backslash and colon are ordinary characters, so
// "C:\TOOLS\A" is all name.
INSTANTIATE_TEST_SUITE_P(
    Cases, PathSplitTest,
    ::testing::Values(
        TSplitCase{P, "/usr/local/bin/kestravo", {"", "/usr/local/bin/", "kestravo", ""}},
        TSplitCase{P, "/home/ann/ALPHA.KVO", {"", "/home/ann/", "ALPHA", ".KVO"}},
        TSplitCase{P, "log.tar.gz", {"", "", "log.tar", ".gz"}},
        TSplitCase{P, "/home/ann/.profile", {"", "/home/ann/", ".profile", ""}},
        TSplitCase{P, "logs.d/week", {"", "logs.d/", "week", ""}},
        TSplitCase{P, "/", {"", "/", "", ""}},
        TSplitCase{P, "C:\\TOOLS\\A.EXE", {"", "", "C:\\TOOLS\\A", ".EXE"}},
        TSplitCase{W, "C:\\TOOLS\\KESTRAVO.EXE", {"C:", "\\TOOLS\\", "KESTRAVO", ".EXE"}},
        TSplitCase{W, "c:/work/new.kvo", {"c:", "/work/", "new", ".kvo"}},
        TSplitCase{W, "D:file.txt", {"D:", "", "file", ".txt"}},
        TSplitCase{W, "\\\\server\\share\\a.b", {"", "\\\\server\\share\\", "a", ".b"}},
        TSplitCase{W, "..", {"", "", "..", ""}}));

}  // namespace
