#include "ui/activity_stop.h"

#include "platform/core/message_box.h"

int StopLogItem(TLogItem& item, TWindow* parent, std::uint32_t number) {
  item.StopTime = TLogTime::Now();
  if (TLogDate::Today() != item.Date) {
    MessageBox(parent,
               "The activity has run over days, the log will be stopped at 11:59PM of the day it "
               "was started.",
               "Too Long", MB_OK | MB_ICONINFORMATION);
    item.StopTime = TLogTime::FromTimeOfDay(23, 59, 0);
  }
  return RunStopDialog(item, parent, item.StopTime, number);
}
