/*
 * Checks the program's own dialog templates, looked up by number. Each text must fit its control
 * in the font worked out for the dialog, and each dialog must open with a widget for every control
 * whose id is not -1.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QWidget>

#include "platform/gui/dialog.h"
#include "platform/gui/dialog_units.h"
#include "platform/testing/dialog_driver.h"

namespace {

class TResourceDialogTest : public ::testing::TestWithParam<int> {};

TEST_P(TResourceDialogTest, NoTextIsClipped) {
  const TDialogTemplate* dialog = FindDialogTemplate(GetParam());
  ASSERT_NE(dialog, nullptr);
  const TDialogMetrics metrics = DialogMetricsFor(*dialog);
  EXPECT_GE(QFontInfo(metrics.Font).pointSizeF(), 6.0) << "the text must stay legible";
  for (const TControlTemplate& control : dialog->Controls) {
    // The rectangle is converted with the same metrics that supply the font, so text and box are
    // measured on one scale.
    EXPECT_TRUE(TextFits(control, metrics.ToPixels(control.Rect), metrics.Font))
        << "dialog " << GetParam() << ", control " << control.Id << " \"" << control.Text << "\"";
  }
}

TEST_P(TResourceDialogTest, RunsWithEveryControlOfItsTemplate) {
  TDialog dialog(nullptr, GetParam());
  TDialogScript script;
  std::size_t controls = 0;
  script.Then([&](TDialogDriver& d) {
    for (const TControlTemplate& control : d.Dialog().GetTemplate()->Controls) {
      // The id -1 can stand for several controls at once, so a lookup by it would prove nothing.
      if (control.Id != -1 && d.Dialog().GetDlgItemHandle(control.Id))
        ++controls;
    }
    d.PressKey(VK_ESCAPE);
  });
  EXPECT_EQ(dialog.Execute(), IDCANCEL);
  std::size_t withId = 0;
  for (const TControlTemplate& control : dialog.GetTemplate()->Controls) {
    // The comparison adds 1 or 0, which gives the number the running dialog has to reach.
    withId += control.Id != -1;
  }
  EXPECT_EQ(controls, withId);
}

INSTANTIATE_TEST_SUITE_P(ProgramDialogs, TResourceDialogTest,
                         ::testing::Values(1501, 1502, 1503, 1504, 1505, 1506, 1507));

}  // namespace
