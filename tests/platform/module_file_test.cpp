/*
 * Checks that the program's own path is absolute, names a regular file and has its symbolic links
 * and dot parts already resolved.
 */
#include "platform/core/module_file.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(ModuleFile, IsTheRealPathOfThisProgram) {
  std::filesystem::path path = GetModuleFileName();
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(path.is_absolute());
  EXPECT_EQ(path.filename(), "platform_data_tests");
  EXPECT_TRUE(std::filesystem::is_regular_file(path));
  EXPECT_EQ(std::filesystem::canonical(path), path);
}

}  // namespace
