/*
 * Keeps the given stop only when today equals the item's date; even a later date is cut.
 */
#include "log/over_days_rule.h"

bool StopWithOverDaysRule(TLogItem& item, TLogTime stop) {
  item.StopTime = stop;
  if (TLogDate::Today() == item.Date)
    return false;
  item.StopTime = TLogTime::FromTimeOfDay(23, 59, 0);
  return true;
}
