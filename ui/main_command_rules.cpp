#include "ui/main_command_rules.h"

#include "res/resource_ids.h"

namespace {

bool Idle(const TLogOptions& o) {
  return !o.Running && !o.ListWindowOpen;
}
bool IdleWithLog(const TLogOptions& o) {
  return Idle(o) && o.HaveFile;
}
bool LogWithoutList(const TLogOptions& o) {
  return o.HaveFile && !o.ListWindowOpen;
}
bool IdleWithEntries(const TLogOptions& o) {
  return IdleWithLog(o) && o.EntryCount != 0;
}
bool HaveLog(const TLogOptions& o) {
  return o.HaveFile != 0;
}
bool IdleLog(const TLogOptions& o) {
  return o.HaveFile && o.Running != 1;
}
bool HaveEntries(const TLogOptions& o) {
  return o.HaveFile && o.EntryCount != 0;
}
bool EntriesWithoutList(const TLogOptions& o) {
  return LogWithoutList(o) && o.EntryCount != 0;
}

// Exit, About, the help items and the button are always available.
constexpr TCommandRule kRules[] = {
    {IDM_FILE_NEW, Idle},
    {IDM_FILE_OPEN, Idle},
    {IDM_FILE_SAVE_AS, IdleWithLog},
    {IDM_FILE_CLOSE, LogWithoutList},  // also while an activity is timed
    {IDM_FILE_EXPORT, IdleWithEntries},
    {IDM_START_STOP, HaveLog},
    {IDM_ENTER_NEW, HaveLog},  // also while timing and while the list is open
    {IDM_INFORMATION, HaveEntries},
    {IDM_SORT, EntriesWithoutList},
    {IDM_LIST_EDIT, LogWithoutList},
    {IDM_START_EARLIER, IdleLog},  // also while the list window is open
    {IDM_REPORT, HaveLog},
};

}  // namespace

const TCommandRule* FindMainCommandRule(unsigned id) {
  for (const TCommandRule& rule : kRules) {
    if (rule.Id == id)
      return &rule;
  }
  return nullptr;
}

std::string_view StartStopMenuText(const TLogOptions& options) {
  return options.Running == 1 ? "Stop Activity...\tEnter" : "Start Activity\tEnter";
}
