// TGauge: a horizontal bar that shows a value within a range, with a label.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/gui/color.h"
#include "platform/gui/control.h"

class TGlyphLine;

class TGauge : public TControl {
 public:
  // The label format takes the value for its "%d"; a "%" that starts no
  // conversion produces nothing ("Activity %d%" shows "Activity 5").
  // margin: pixels between the frame and the bar. Only horizontal bars are
  // drawn; the program has no other.
  TGauge(TWindow* parent, std::string_view labelFormat, int id, int x, int y, int w, int h,
         bool isHorizontal = true, int margin = 1);
  ~TGauge() override;

  // A range whose top is not above its bottom is widened to bottom + 1.
  void SetRange(int min, int max);
  void GetRange(int& min, int& max) const;
  // Clamped into the range; an unchanged value asks for no repaint.
  void SetValue(int value);
  int GetValue() const { return Value; }
  void SetColor(TColor color) { BarColor = color; }
  std::string GetLabel() const;
  // Pixels of the bar filled at that value (clamped into the range).
  int FilledWidth(int value) const;

 protected:
  QWidget* MakeWidget(QWidget* parentWidget) override;
  void Paint(TDC& dc, bool erase, TRect& rect) override;

 private:
  std::string Format;
  int Min = 0, Max = 100, Value = 0;
  int Margin;
  TColor BarColor{0, 0, 255};
  std::unique_ptr<TGlyphLine> LabelGlyphs;
};

// The label for that value: "%d" is the value in decimal, "%%" a percent sign,
// any other "%" produces nothing.
std::string FormatGaugeLabel(std::string_view format, int value);
