// The help window: a top-level window that shows the help file's HTML. One
// exists at most; it is made on first use and hidden, not destroyed, when the
// user closes it.
#pragma once

#include <QWidget>
#include <optional>

class QTextBrowser;

class THelpWindow : public QWidget {
 public:
  // The program's help window, made when first asked for.
  static THelpWindow& Instance();
  // The help window if one has been made, else null.
  static THelpWindow* Existing();

  // Shows `helpFile` (an existing file) at the anchor named by `context`, or at
  // its beginning when there is no context or no such anchor.
  void ShowTopic(const QString& helpFile, std::optional<unsigned long> context);

  QTextBrowser* Browser() const { return BrowserWidget; }

 private:
  THelpWindow();

  QTextBrowser* BrowserWidget;
};
