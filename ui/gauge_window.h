// The progress window of a pass over all entries of a log: a captioned box
// with a bar that counts the entries handled. It takes no input and cannot
// cancel the pass.
#pragma once

#include <chrono>
#include <memory>
#include <string_view>

#include "platform/gui/color.h"
#include "platform/gui/frame_window.h"

class TGauge;

class TGaugeWindow : public TFrameWindow {
 public:
  static constexpr int kWidth = 280;
  static constexpr int kHeight = 94;

  // `parent` owns the window; `maximum` is the number of entries of the pass.
  TGaugeWindow(TWindow* parent, std::string_view caption, int maximum);
  ~TGaugeWindow() override;

  // Shows `value` (clamped into 0 to the maximum) at once, without a message
  // loop; an unchanged value repaints nothing. The ends of the range are
  // always painted, and a step that moves the bar by a twentieth of its width
  // since the last paint; any other only when a thirtieth of a second has
  // passed since the last paint: a paint costs as much as thousands of
  // entries. The gauge holds the value painted last.
  void SetGaugeValue(int value) {
    // Inline, as it is called once per entry and mostly does nothing.
    if (value >= QuietFrom && value <= QuietTo && ++StepsSinceClock < kStepsPerClock)
      return;
    StepNow(value);
  }
  const TGauge& GetGauge() const { return *Gauge; }

 protected:
  void SetupWindow() override;
  const TResponseTable& GetResponseTable() const override;

 private:
  bool EvEraseBkgnd(HDC dc);
  HBRUSH EvCtlColor(HDC dc, HWND child, unsigned ctlType);
  void EvSysColorChange();

  static constexpr unsigned kStepsPerClock = 64;

  void StepNow(int value);
  // The values around the one painted last that need not be painted now.
  void LearnQuietValues();

  TGauge* Gauge;  // a child window, deleted with this one
  std::chrono::steady_clock::time_point LastPaint;
  unsigned StepsSinceClock = 0;
  // None until the first paint.
  int QuietFrom = 1;
  int QuietTo = 0;
  std::unique_ptr<TBrush> BackgroundBrush;
  int Maximum;
};
