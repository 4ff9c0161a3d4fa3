// The widgets of the controls (private to the platform layer): they tell the
// window of their parent what happens to them, as Win32 controls do with
// WM_COMMAND.
#pragma once

#include <QAbstractListModel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QValidator>
#include <optional>
#include <string>
#include <vector>

class TValidator;

void SetControlId(QWidget& control, int id);
int ControlId(const QWidget& control);

// WM_COMMAND with the control's id and the notification code, to the window
// whose client area holds the control.
void NotifyParent(QWidget& control, unsigned notifyCode);

// A push button; an owner-drawn one is painted by its parent's WM_DRAWITEM.
class TButtonWidget : public QPushButton {
 public:
  TButtonWidget(const QString& text, QWidget* parent);
  void SetOwnerDraw(bool ownerDraw) { OwnerDraw = ownerDraw; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool OwnerDraw = false;
};

// What an edit takes: characters of code page 1252 only, at most MaxBytes of
// them, upper-cased when asked, and what the validator lets through.
struct TEditRules {
  int MaxBytes = -1;  // -1 for no limit
  bool UpperCase = false;
  bool LineBreaksAreTwoBytes = false;  // a multi-line edit stores CR LF
  TValidator* Validator = nullptr;     // owned by the edit control object

  // The text as the edit keeps it, or nothing when the change is refused.
  std::optional<QString> Accept(const QString& text, bool suppressFill) const;
};

// The rules of a single-line edit, asked by QLineEdit on every change.
class TLineEditFilter : public QValidator {
 public:
  TLineEditFilter(QObject* parent) : QValidator(parent) {}
  TEditRules Rules;
  QString Previous;  // the text before the change

  State validate(QString& input, int& pos) const override;
};

// The rules of an edit of that widget (single- or multi-line), or null.
TEditRules* EditRulesOf(QWidget& edit);
// The text before the change that the rules are asked about.
void SetAcceptedText(QWidget& edit, const QString& text);

// A multi-line edit. Without ES_WANTRETURN it leaves Enter to the dialog, so
// Enter presses the default button and Ctrl+Enter starts a new line.
class TMultiLineEdit : public QPlainTextEdit {
 public:
  TMultiLineEdit(QWidget* parent, bool wantReturn);
  TEditRules Rules;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  // Applies an edit and takes it back when the rules refuse the result.
  template <class TEditing>
  void Checked(TEditing editing);
  bool WantReturn;
};

// The lines of a list box, asked for by the view as it shows them.
class TListBoxModel : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  int Insert(int index, std::string line);  // -1 appends
  bool Remove(int index);
  void Clear();
  const std::vector<std::string>& Lines() const { return LineTexts; }

 private:
  std::vector<std::string> LineTexts;  // code page 1252
};
