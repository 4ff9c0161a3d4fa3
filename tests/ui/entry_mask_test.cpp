// The masks of the date and time fields, key by key.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest/QTest>
#include <string>
#include <vector>

#include "platform/gui/dialog.h"
#include "platform/testing/dialog_driver.h"
#include "res/resource_ids.h"
#include "tests/ui/ui_fixture.h"
#include "ui/entry_dialog_run.h"

namespace {

class EntryMaskTest : public UiFixture {
 protected:
  // Runs `keys` in field `id` of a new-entry dialog: characters are typed,
  // and {Home}, {Left}, {Right}, {Back}, {Del} and {Paste:text} are keys.
  std::string Keys(int id, const std::string& keys) {
    TDialogScript script;
    std::string text;
    script.Then([&](TDialogDriver& dialog) {
      dialog.SetFocus(id);
      std::size_t at = 0;
      while (at < keys.size()) {
        if (keys[at] != '{') {
          const std::size_t next = std::min(keys.find('{', at), keys.size());
          dialog.Type(id, keys.substr(at, next - at));
          at = next;
          continue;
        }
        const std::size_t close = keys.find('}', at);
        const std::string key = keys.substr(at + 1, close - at - 1);
        at = close + 1;
        if (key.rfind("Paste:", 0) == 0) {
          QGuiApplication::clipboard()->setText(QString::fromStdString(key.substr(6)));
          QTest::keyClick(dialog.Dialog().GetDlgItemHandle(id), Qt::Key_V, Qt::ControlModifier);
          continue;
        }
        const int virtualKey = key == "Home"    ? VK_HOME
                               : key == "Left"  ? VK_LEFT
                               : key == "Right" ? VK_RIGHT
                               : key == "Back"  ? VK_BACK
                                                : VK_DELETE;
        dialog.PressKey(virtualKey, false, id);
      }
      text = dialog.GetText(id);
      dialog.End(IDCANCEL);
    });
    TLogItem item;
    RunEntryDialog(item, nullptr, 1, TEntryForm::New);
    return text;
  }
};

TEST_F(EntryMaskTest, KeysGiveTheTextsOfTheMask) {
  const struct {
    int Field;
    const char* Keys;
    const char* Text;
  } cases[] = {
      // Literals come by themselves, or match when typed.
      {IDC_ENTRY_DATE, "12031995", "12/03/1995"},
      {IDC_ENTRY_DATE, "12/03/1995", "12/03/1995"},
      {IDC_ENTRY_DATE, "1a2", "12/"},
      {IDC_ENTRY_DATE, "12/03/19951", "12/03/1995"},
      // Lower-case letters are capitals, and the typed m is the literal M.
      {IDC_ENTRY_START, "0930am", "09:30 AM"},
      {IDC_ENTRY_STOP, "09:30 pm", "09:30 PM"},
      {IDC_ENTRY_START, "0930x", "09:30 XM"},
      {IDC_ENTRY_START, "09:3a", "09:3"},
      // Inside the text, characters are typed over, stepping over literals.
      {IDC_ENTRY_DATE, "12/03/1995{Home}31", "31/03/1995"},
      {IDC_ENTRY_DATE, "12/03/1995{Home}{Right}{Right}07", "12/07/1995"},
      {IDC_ENTRY_STOP, "09:30 AM{Left}{Left}p", "09:30 PM"},
      // Deleting shortens the end; inside, it only moves the cursor.
      {IDC_ENTRY_DATE, "12/03/1995{Back}{Back}", "12/03/19"},
      {IDC_ENTRY_DATE, "12/{Back}", "12"},
      {IDC_ENTRY_DATE, "12/03/1995{Home}{Right}{Back}4", "42/03/1995"},
      {IDC_ENTRY_DATE, "12/03/1995{Home}{Del}5", "15/03/1995"},
      // A paste goes in as if typed, and stops where the mask ends.
      {IDC_ENTRY_DATE, "{Paste:31121999}", "31/12/1999"},
      {IDC_ENTRY_DATE, "{Paste:01/02/2003 and more}", "01/02/2003"},
      {IDC_ENTRY_START, "{Paste:1x0:45 pm}", "10:45 PM"},
      {IDC_ENTRY_DATE, "12/03/1995{Home}{Paste:0704}", "07/04/1995"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Keys(c.Field, c.Keys), c.Text) << c.Keys;
}

}  // namespace
