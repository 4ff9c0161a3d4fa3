#include "platform/gui/help_window.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

THelpWindow* TheHelpWindow = nullptr;

}  // namespace

THelpWindow& THelpWindow::Instance() {
  if (!TheHelpWindow) {
    TheHelpWindow = new THelpWindow;
    // Widgets must go before the application does.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] {
      delete TheHelpWindow;
      TheHelpWindow = nullptr;
    });
  }
  return *TheHelpWindow;
}

THelpWindow* THelpWindow::Existing() {
  return TheHelpWindow;
}

THelpWindow::THelpWindow() : BrowserWidget(new QTextBrowser(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(BrowserWidget);
  BrowserWidget->setOpenLinks(true);
  setWindowTitle(QStringLiteral("Help"));
  resize(560, 620);
}

void THelpWindow::ShowTopic(const QString& helpFile, std::optional<unsigned long> context) {
  const QUrl url = QUrl::fromLocalFile(helpFile);
  if (BrowserWidget->source() != url) {
    BrowserWidget->setSource(url, QTextDocument::HtmlResource);
  }
  const QString title = BrowserWidget->documentTitle();
  setWindowTitle(title.isEmpty() ? QStringLiteral("Help") : title);
  // Above the dialog that asked, and taking the keys, so that it can be read
  // while the dialog stays open.
  show();
  raise();
  activateWindow();
  BrowserWidget->setFocus(Qt::ActiveWindowFocusReason);
  // From the top, so that a topic the file lacks leaves the contents in view.
  BrowserWidget->verticalScrollBar()->setValue(0);
  if (context)
    BrowserWidget->scrollToAnchor(QString::number(*context));
}
