/*
 * Starts an application, lets its main window refuse one close request, and checks that the
 * message loop ends with 0 on the next. The frame counts requests through a reference to the
 * test's own counter, which the test reads once Run has returned.
 */
#include <gtest/gtest.h>

#include <QThread>
#include <QTimer>
#include <functional>

#include "platform/gui/application.h"
#include "platform/gui/frame_window.h"

namespace {

class TRefusingFrame : public TFrameWindow {
 public:
  TRefusingFrame(int& asked, int refusals)
      : TFrameWindow(nullptr, "Main"), Asked(asked), Refusals(refusals) {}
  bool CanClose() override {
    ++Asked;
    // With one refusal allowed, the first request gives 1 > 1 and is refused, the second gives 2 >
    // 1 and is accepted.
    return Asked > Refusals;
  }

 private:
  int& Asked;
  int Refusals;
};

class TTestApp : public TApplication {
 public:
  TTestApp(int& asked, int refusals) : Asked(asked), Refusals(refusals) {}
  bool MainCreated = false;

 protected:
  void InitMainWindow() override { SetMainWindow(new TRefusingFrame(Asked, Refusals)); }

 private:
  int& Asked;
  int Refusals;
};

TEST(ApplicationTest, RunEndsWhenTheMainWindowCloses) {
  int asked = 0;
  TTestApp app(asked, 1);
  EXPECT_EQ(GetApplicationObject(), &app);
  // Once the loop runs, the first close is refused and the second ends it.
  std::function<void()> close = [&app, &close] {
    // A close handled before the loop runs would have no loop to end, so the step queues itself
    // again until the loop level is above zero.
    if (QThread::currentThread()->loopLevel() == 0) {
      QTimer::singleShot(0, close);
      return;
    }
    app.GetMainWindow()->HandleMessage(WM_CLOSE);
    EXPECT_TRUE(app.GetMainWindow()->IsWindow());
    app.GetMainWindow()->HandleMessage(WM_CLOSE);
  };
  QTimer::singleShot(0, close);
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(asked, 2);
  ASSERT_NE(app.GetMainWindow(), nullptr);  // the application deletes it
  EXPECT_FALSE(app.GetMainWindow()->IsWindow());
}

}  // namespace
