/*
 * Asks whether to repair a damaged log, runs the repair under a progress window and tells the user
 * how it ended. The outcome is read from the repair's Status first and then from DamagedCopy.
 * Store results that report damage are led into this offer, and all others go to
 * ReportStoreResult.
 */
#include "ui/repair_offer.h"

#include "log/log_options.h"
#include "log/log_repair.h"
#include "platform/core/message_box.h"
#include "ui/pass_progress.h"
#include "ui/store_error_box.h"

bool OfferRepair(TWindow* owner, const std::string& message) {
  if (MessageBox(owner,
                 message + "\n\nRepair the log? It then holds the entries that can be read; the "
                           "damaged file is kept beside it.",
                 "File Error", MB_YESNO | MB_ICONSTOP | MB_DEFBUTTON2) != IDYES) {
    return false;
  }
  TRepairResult repair;
  {
    // The inner block ends the progress window before a message box appears.
    TPassProgress progress(owner, "Repairing Log", LogOptions.EntryCount);
    repair = RepairLogFile(progress.Step());
  }
  // Tested before DamagedCopy is used to judge success, because a failed repair can have left a
  // copy too.
  if (!repair.Status.Ok()) {
    // A copy made before the rewrite failed stays; the user should know.
    const std::string kept = repair.DamagedCopy.empty()
                                 ? std::string()
                                 : " The damaged log was kept as " + repair.DamagedCopy + ".";
    MessageBox(owner, repair.Status.Message() + kept, "File Error", MB_OK | MB_ICONSTOP);
    return false;
  }
  if (repair.DamagedCopy.empty()) {
    // Read whole after all: another program repaired it meanwhile.
    MessageBox(owner, "The log " + LogOptions.FileName + " reads whole; nothing was changed.",
               "Log Repaired", MB_OK | MB_ICONINFORMATION);
    return true;
  }
  MessageBox(owner, "The damaged log was kept as " + repair.DamagedCopy + ".", "Log Repaired",
             MB_OK | MB_ICONINFORMATION);
  return true;
}

bool ReportStoreResultOfferingRepair(TWindow* owner, const TStoreResult& result) {
  if (result.GetCode() == TStoreResult::TCode::Damaged) {
    OfferRepair(owner, result.Message());
    // False even after a successful repair, since the store operation that met the damage has
    // still failed.
    return false;
  }
  return ReportStoreResult(owner, result);
}
