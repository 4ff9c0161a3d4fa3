/*
 * Applies the over-days rule first, so the dialog opens on the stop time that rule left.
 */
#include "ui/activity_stop.h"

#include "log/over_days_rule.h"
#include "platform/core/message_box.h"

int StopLogItem(TLogItem& item, TWindow* parent, std::uint32_t number) {
  if (StopWithOverDaysRule(item, TLogTime::Now()))
    MessageBox(parent, kOverDaysStopMessage, "Too Long", MB_OK | MB_ICONINFORMATION);
  return RunStopDialog(item, parent, item.StopTime, number);
}
