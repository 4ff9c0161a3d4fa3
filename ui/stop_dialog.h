// The "Activity Stopped" dialog: shows the entry about to be stored and asks
// what was done; OK stores it, Cancel drops it, Continue goes on timing.
#pragma once

#include <cstdint>

#include "log/log_item.h"
#include "platform/gui/dialog.h"

class TEdit;
class TStatic;

// The dialog's transfer record, in the order the dialog makes its controls.
struct StopTransfer {
  char Number[25];
  char Date[25];
  char Started[25];
  char Stopped[25];
  char Duration[25];
  char Activity[255];  // at most what a log record holds
};

class TStopDialog : public TDialog {
 public:
  explicit TStopDialog(TWindow* parent);
  ~TStopDialog() override;

  // Cancel, Escape and the close box ask before they drop an activity of
  // this length, when it is a minute or more.
  void AskBeforeDiscarding(TDuration duration) { Timed = duration; }

 protected:
  const TResponseTable& GetResponseTable() const override;

 private:
  void CmContinue();
  void CmHelp();
  void CmCancel();

  TStatic* Number;
  TStatic* Date;
  TStatic* Started;
  TStatic* Stopped;
  TStatic* DurationText;
  TEdit* Activity;
  TDuration Timed;
};

// Results of RunStopDialog and of stopping an activity.
inline constexpr int kStopOk = 0;
inline constexpr int kStopContinue = 1;
inline constexpr int kStopCancel = 2;

// Stops `item` at `stop_time` (less its seconds), shows it as entry `number`
// and, on OK, takes the typed text into its Activity. Returns kStopOk,
// kStopContinue or kStopCancel.
int RunStopDialog(TLogItem& item, TWindow* parent, TLogTime stopTime, std::uint32_t number);
