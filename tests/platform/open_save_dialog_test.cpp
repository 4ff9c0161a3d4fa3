/*
 * Runs the open and save dialogs with scripted answers in place of a user and checks the completed
 * path, the result code and the message boxes raised. The script and the message box recorder are
 * not passed to the dialog; they take effect by being alive, so both must exist before Execute. A
 * refused name makes the dialog ask again, and a script with no answers left counts as Cancel.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/core/message_box.h"
#include "platform/gui/open_save_dialog.h"
#include "platform/testing/file_dialog_script.h"
#include "tests/support/message_box_recorder.h"

namespace {

constexpr std::uint32_t NewFlags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_EXPLORER;

// Builds the expected path in the temporary directory, which is deleted with its contents when the
// test ends.
std::string In(const QTemporaryDir& dir, const char* name) {
  return QDir(dir.path()).filePath(QString::fromLatin1(name)).toStdString();
}

TEST(OpenSaveDialogTest, TheDefaultExtensionCompletesANameWithout) {
  EXPECT_EQ(CompleteFileName("alpha", "/work", "kvo"), "/work/alpha.kvo");
  EXPECT_EQ(CompleteFileName("alpha.txt", "/work", "kvo"), "/work/alpha.txt");
  EXPECT_EQ(CompleteFileName("/data/beta", "/work", "kvo"), "/data/beta.kvo");
  // The dot in "sub.d" belongs to the directory, so "gamma" still counts as a name without an
  // extension.
  EXPECT_EQ(CompleteFileName("sub.d/gamma", "/work", "kvo"), "/work/sub.d/gamma.kvo");
  EXPECT_EQ(CompleteFileName("alpha", "/work", ""), "/work/alpha");
}

TEST(OpenSaveDialogTest, TheChosenPathComesBackWithOk) {
  QTemporaryDir dir;
  TFileDialogScript script;
  script.Answer("new");
  TOpenSaveDialog::TData data(NewFlags, "Activity Log Files (*.kvo)|*.kvo|",
                              dir.path().toStdString(), "kvo");
  EXPECT_EQ(TFileSaveDialog(nullptr, data).Execute(), IDOK);
  EXPECT_EQ(data.FileName, In(dir, "new.kvo"));
  ASSERT_EQ(script.Shown().size(), 1u);
  EXPECT_TRUE(script.Shown()[0].Save);
  EXPECT_EQ(script.Shown()[0].Filter, "Activity Log Files (*.kvo)|*.kvo|");
  EXPECT_EQ(script.Shown()[0].Flags, NewFlags);
}

TEST(OpenSaveDialogTest, OpenRefusesAMissingFileAndTakesTheNextName) {
  QTemporaryDir dir;
  QFile existing(QString::fromStdString(In(dir, "old.kvo")));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.close();
  TMessageBoxRecorder boxes;
  TFileDialogScript script;
  // "missing" becomes missing.kvo, which does not exist, so one box names it and the dialog asks
  // again; the second answer, "old", is found and accepted.
  script.Answer("missing").Answer("old");
  TOpenSaveDialog::TData data(NewFlags | OFN_FILEMUSTEXIST, "", dir.path().toStdString(), "kvo");
  EXPECT_EQ(TFileOpenDialog(nullptr, data).Execute(), IDOK);
  EXPECT_EQ(data.FileName, In(dir, "old.kvo"));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_NE(boxes.Shown()[0].Text.find("missing.kvo"), std::string::npos);
}

TEST(OpenSaveDialogTest, APathThatDoesNotExistIsRefused) {
  QTemporaryDir dir;
  TMessageBoxRecorder boxes;
  TFileDialogScript script;
  // The directory "nowhere" does not exist, so the name is refused with one box. No second answer
  // follows, and the dialog ends with IDCANCEL.
  script.Answer("nowhere/new");
  TOpenSaveDialog::TData data(NewFlags, "", dir.path().toStdString(), "kvo");
  EXPECT_EQ(TFileSaveDialog(nullptr, data).Execute(), IDCANCEL);
  EXPECT_EQ(boxes.Shown().size(), 1u);
}

TEST(OpenSaveDialogTest, ReplacingAFileIsAskedOnlyWithOverwritePrompt) {
  QTemporaryDir dir;
  QFile existing(QString::fromStdString(In(dir, "log.kvo")));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.close();
  // Recorder and script are made anew in each pass, so the box count starts at zero for both flag
  // sets.
  for (const std::uint32_t flags : {NewFlags, NewFlags | OFN_OVERWRITEPROMPT}) {
    TMessageBoxRecorder boxes;
    // Without the prompt flag this No is never asked for and the save returns IDOK. With it, No
    // rejects the name, the script is used up and the result is IDCANCEL.
    boxes.Answer(IDNO);
    TFileDialogScript script;
    script.Answer("log");
    TOpenSaveDialog::TData data(flags, "", dir.path().toStdString(), "kvo");
    const bool prompts = (flags & OFN_OVERWRITEPROMPT) != 0;
    EXPECT_EQ(TFileSaveDialog(nullptr, data).Execute(), prompts ? IDCANCEL : IDOK);
    EXPECT_EQ(boxes.Shown().size(), prompts ? 1u : 0u);
  }
}

TEST(OpenSaveDialogTest, CancelAndNoAnswerLeft) {
  TFileDialogScript script;
  script.Cancel();
  TOpenSaveDialog::TData data(NewFlags, "", "", "txt");
  data.FileName = "ALPHA.TXT";
  EXPECT_EQ(TFileSaveDialog(nullptr, data).Execute(), IDCANCEL);
  // The second run has no scripted answer, yet the dialog is still recorded as shown, hence two
  // entries below. The preset file name survives both runs.
  EXPECT_EQ(TFileSaveDialog(nullptr, data).Execute(), IDCANCEL);
  EXPECT_EQ(data.FileName, "ALPHA.TXT");
  ASSERT_EQ(script.Shown().size(), 2u);
  EXPECT_EQ(script.Shown()[0].FileName, "ALPHA.TXT");
}

}  // namespace
