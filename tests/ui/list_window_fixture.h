// A main window with a log open, and the list window it opens.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "log/log_options.h"
#include "log/log_reader.h"
#include "platform/gui/command_enabler.h"
#include "platform/gui/owner_data_list_box.h"
#include "res/resource_ids.h"
#include "tests/ui/main_window_harness.h"
#include "tests/ui/ui_fixture.h"
#include "ui/list_window.h"

// What an enabler was told, check mark included.
class TCheckProbe : public TCommandEnabler {
 public:
  using TCommandEnabler::TCommandEnabler;
  int GetCheck() const { return Check; }
};

inline TCheckProbe AskCheck(TWindow& window, unsigned id) {
  TCheckProbe probe(id);
  window.EvCommandEnable(probe);
  return probe;
}

class ListWindowFixture : public UiFixture {
 protected:
  // The main window, started without a log, then a new log with `entries`
  // stored in this order.
  void StartOn(const std::vector<TLogItem>& entries) {
    Main = StartMainWindow();
    Path = CreateLog("work.kvo", "Website", "Ann");
    AppendEntries(entries);
  }

  TListWindow& OpenList() {
    SendCommand(*Main, IDM_LIST_EDIT);
    auto* list = dynamic_cast<TListWindow*>(Main->GetListWindow());
    EXPECT_NE(list, nullptr);
    return *list;
  }

  static std::vector<std::string> Lines(const TListWindow& window) {
    std::vector<std::string> lines;
    for (int i = 0; i < window.GetList().GetCount(); ++i)
      lines.push_back(window.GetList().GetString(i));
    return lines;
  }

  // The activity texts of the lines, which name the entries in these tests.
  static std::vector<std::string> Activities(const TListWindow& window) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < window.GetEntries().Count(); ++i)
      texts.push_back(window.GetEntries()[i].Activity);
    return texts;
  }

  // The activity texts of the entries the file holds, in file order, read
  // with the header as the file has it.
  std::vector<std::string> StoredActivities() {
    const TLogOptions saved = LogOptions;
    OpenLog(Path);
    std::vector<std::string> texts;
    TLogReader reader(Path, LogOptions.FirstEntryPos);
    for (std::uint32_t i = 0; i < LogOptions.EntryCount; ++i) {
      std::unique_ptr<TLogItem> item = reader.Read();
      texts.push_back(item ? item->Activity : "<unreadable>");
    }
    LogOptions = saved;
    return texts;
  }

  std::unique_ptr<TMainWindow> Main;
  std::string Path;
};

using Texts = std::vector<std::string>;
