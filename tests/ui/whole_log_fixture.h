// A main window as the program starts it, and a log open in it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "log/log_item.h"
#include "tests/ui/main_window_harness.h"
#include "tests/ui/ui_fixture.h"

class WholeLogTest : public UiFixture {
 protected:
  // Creates the log with `entries` and makes it the open log of Window.
  std::string OpenLogWith(const std::vector<TLogItem>& entries,
                          const std::string& name = "test.kvo", const std::string& project = "Abc",
                          const std::string& owner = "Jo") {
    const std::string path = CreateLog(name, project, owner);
    AppendEntries(entries);
    return path;
  }

  // Cuts the last byte of the log, so that its last entry cannot be read.
  void DamageLastEntry(const std::string& path) {
    const std::string bytes = ReadFileBytes(path);
    WriteFileBytes(path, bytes.substr(0, bytes.size() - 1));
  }

  // Made before any log: it sets the program's start values.
  std::unique_ptr<TMainWindow> Window = StartMainWindow();
};
