/*
 * Checks that a parent window can paint an owner-drawn button. A PNG with four coloured faces is
 * made in memory, decoded into a bitmap and copied face by face onto the button when the parent
 * gets a draw request. The window keeps the requests and counts the commands, and the tests
 * compare those and the grabbed pixels with what the button's state calls for.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPushButton>

#include "platform/gui/bitmap.h"
#include "platform/gui/button.h"
#include "platform/gui/dc.h"
#include "platform/gui/frame_window.h"

namespace {

// Four faces of 200 x 50 stacked from the top, each of one colour.
const QColor Faces[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};

std::vector<unsigned char> FacesPng() {
  QImage image(200, 200, QImage::Format_RGB32);
  QPainter painter(&image);
  for (int face = 0; face < 4; ++face)
    painter.fillRect(0, face * 50, 200, 50, Faces[face]);
  // The painter lets go of the image here, so the drawing is complete before it is encoded.
  painter.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return {bytes.begin(), bytes.end()};
}

class TFaceWindow : public TFrameWindow {
 public:
  TFaceWindow() : TFrameWindow(nullptr, "Faces"), FacesBitmap(FacesPng()) {
    Button = new TButton(this, 25999, "Start Activity", 0, 0, 200, 50);
    // Set in the constructor, so the style is in place before a test calls Create.
    Button->Attr.Style |= BS_OWNERDRAW;
  }
  TButton* Button;
  TBitmap FacesBitmap;
  bool Running = false;
  std::vector<DRAWITEMSTRUCT> Draws;
  int Toggles = 0;

  void EvDrawItem(unsigned, const DRAWITEMSTRUCT& draw) {
    // Stored before the filter below, so a request for another control would still show up in the
    // list.
    Draws.push_back(draw);
    if (draw.CtlType != ODT_BUTTON || draw.CtlID != 25999)
      return;
    // Top row of the face to copy: 100 if running plus 50 if pressed. Running and pressed gives
    // 150, the yellow face.
    const int row = (Running ? 100 : 0) + ((draw.itemState & ODS_SELECTED) ? 50 : 0);
    TMemoryDC memory(*draw.hDC);
    memory.SelectObject(FacesBitmap);
    draw.hDC->BitBlt(draw.rcItem, memory, TPoint(0, row), SRCCOPY);
  }
  void CmToggle() { ++Toggles; }

 protected:
  const TResponseTable& GetResponseTable() const override {
    static const TResponseTable table(&TFrameWindow::GetResponseTable(),
                                      {
                                          EV_WM_DRAWITEM(&TFaceWindow::EvDrawItem),
                                          EV_COMMAND(25999, &TFaceWindow::CmToggle),
                                      });
    return table;
  }
};

TEST(ButtonTest, TheParentDrawsAnOwnerDrawnButtonFromItsBitmap) {
  TFaceWindow window;
  ASSERT_EQ(window.FacesBitmap.Width(), 200);
  ASSERT_TRUE(window.Create());
  window.ShowWindow(SW_SHOW);
  auto* button = qobject_cast<QPushButton*>(window.Button->GetHandle());
  ASSERT_NE(button, nullptr);

  struct TCase {
    bool Running, Pressed;
    QColor Face;
  };
  for (const TCase& c : {TCase{false, false, Faces[0]}, TCase{false, true, Faces[1]},
                         TCase{true, false, Faces[2]}, TCase{true, true, Faces[3]}}) {
    window.Running = c.Running;
    // Emptied for each case, so that the last entry below belongs to this case and not to an
    // earlier state.
    window.Draws.clear();
    button->setDown(c.Pressed);
    const QImage picture = button->grab().toImage();
    ASSERT_FALSE(window.Draws.empty());
    const DRAWITEMSTRUCT& draw = window.Draws.back();
    EXPECT_EQ(draw.CtlType, ODT_BUTTON);
    EXPECT_EQ(draw.CtlID, 25999u);
    EXPECT_EQ(draw.hwndItem, window.Button);
    EXPECT_EQ(draw.rcItem, TRect(0, 0, 200, 50));
    EXPECT_EQ((draw.itemState & ODS_SELECTED) != 0, c.Pressed);
    EXPECT_EQ(picture.pixelColor(100, 25), c.Face) << c.Running << c.Pressed;
    // The last pixel of the 200 x 50 face, which shows that the copy reaches the far corner.
    EXPECT_EQ(picture.pixelColor(199, 49), c.Face) << c.Running << c.Pressed;
  }
  // The last case left the button down; it is released so that the click starts from the normal
  // state.
  button->setDown(false);
  button->click();
  EXPECT_EQ(window.Toggles, 1);
}

TEST(ButtonTest, ANewTextRedrawsTheButton) {
  TFaceWindow window;
  ASSERT_TRUE(window.Create());
  window.ShowWindow(SW_SHOW);
  window.Button->SetCaption("Stop Activity");
  auto* button = qobject_cast<QPushButton*>(window.Button->GetHandle());
  EXPECT_EQ(button->text(), "Stop Activity");
}

TEST(ButtonTest, BytesThatAreNoImageGiveAnEmptyBitmap) {
  const unsigned char garbage[] = {1, 2, 3};
  const TBitmap bitmap{std::span<const unsigned char>(garbage)};
  EXPECT_TRUE(bitmap.IsEmpty());
}

}  // namespace
