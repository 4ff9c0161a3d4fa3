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
  // from where it was painted; any other only when a thirtieth of a second
  // has passed since the last paint: a paint costs as much as thousands of
  // entries. The gauge holds the value last painted.
  void SetGaugeValue(int value) {
    // Inline, as it is called once per entry and mostly does nothing: two
    // comparisons, and a look at the clock now and then.
    if (value > NextDown && value < NextUp && ++StepsSinceClock < kStepsPerClock)
      return;
    Step(value);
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

  void Step(int value);
  void Show(int value);

  TGauge* Gauge;  // a child window, deleted with this one
  int Low = 0, High = 1;
  // Between these (exclusive) the bar lies within a twentieth of where it
  // was last painted.
  int NextDown = 0, NextUp = 0;
  std::chrono::steady_clock::time_point LastPaint;
  unsigned StepsSinceClock = 0;
  std::unique_ptr<TBrush> BackgroundBrush;
  int Maximum;
};
