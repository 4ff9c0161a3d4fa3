/*
 * Shows failed store results in a box and tells the caller whether to go on.
 */
#include "ui/store_error_box.h"

bool ReportStoreResult(HWND owner, const TStoreResult& result) {
  if (result.Ok())
    return true;
  MessageBox(owner, result.Message(), "File Error", MB_OK | MB_ICONSTOP);
  return false;
}

bool ReportOpenResult(HWND owner, const TStoreResult& result) {
  // Tested first, or ReportStoreResult would show a second box.
  if (result.GetCode() == TStoreResult::TCode::NotALog)
    return false;
  return ReportStoreResult(owner, result);
}
