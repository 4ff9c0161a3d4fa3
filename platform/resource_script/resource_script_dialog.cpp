// DIALOG resources: the header statements and the control statements.
#include <array>
#include <string>

#include "platform/resource_script/resource_script_parser.h"

namespace {

// The low bits of a control's style hold its type as one number, not as separate flags, so they
// are cut out and compared whole. In Win32 a group box is 7 and a default push button 1: a test of
// single bits would mix them up.
constexpr std::uint32_t kStaticTypeMask = 0x1F;
constexpr std::uint32_t kButtonTypeMask = 0x0F;

// The short control statements with the styles RC gives them by default.
struct TControlStatement {
  std::string_view Keyword;
  TControlKind Kind;
  // Joined with WS_CHILD and WS_VISIBLE to make the base to which the script's own style is
  // applied.
  std::uint32_t Defaults;
  // Whether a text and a comma stand before the id; EDITTEXT begins with the id.
  bool HasText;
};

constexpr auto kStatements = std::to_array<TControlStatement>({
    {"LTEXT", TControlKind::Static, SS_LEFT | WS_GROUP, true},
    {"RTEXT", TControlKind::Static, SS_RIGHT | WS_GROUP, true},
    {"CTEXT", TControlKind::Static, SS_CENTER | WS_GROUP, true},
    {"EDITTEXT", TControlKind::Edit, ES_LEFT | WS_BORDER | WS_TABSTOP, false},
    {"PUSHBUTTON", TControlKind::PushButton, BS_PUSHBUTTON | WS_TABSTOP, true},
    {"DEFPUSHBUTTON", TControlKind::DefPushButton, BS_DEFPUSHBUTTON | WS_TABSTOP, true},
    {"GROUPBOX", TControlKind::GroupBox, BS_GROUPBOX, true},
    {"AUTORADIOBUTTON", TControlKind::AutoRadioButton, BS_AUTORADIOBUTTON | WS_TABSTOP, true},
    {"AUTOCHECKBOX", TControlKind::AutoCheckBox, BS_AUTOCHECKBOX | WS_TABSTOP, true},
    {"ICON", TControlKind::Icon, SS_ICON, true},
});

// Finds the kind for a general CONTROL statement, where class and style together decide: BUTTON
// with BS_AUTOCHECKBOX | WS_TABSTOP is masked down to the type and gives AutoCheckBox. An unknown
// class or type gives nothing, and the caller reports it.
std::optional<TControlKind> KindOfControl(std::string_view className, std::uint32_t style) {
  auto is = [&](std::string_view name) { return EqualsNoCase(className, name); };
  if (is("EDIT"))
    return TControlKind::Edit;
  if (is("STATIC")) {
    switch (style & kStaticTypeMask) {
      case SS_LEFT:
      case SS_CENTER:
      case SS_RIGHT:
        return TControlKind::Static;
      case SS_ICON:
        return TControlKind::Icon;
    }
    return std::nullopt;
  }
  if (is("BUTTON")) {
    switch (style & kButtonTypeMask) {
      case BS_PUSHBUTTON:
        return TControlKind::PushButton;
      case BS_DEFPUSHBUTTON:
        return TControlKind::DefPushButton;
      case BS_AUTOCHECKBOX:
        return TControlKind::AutoCheckBox;
      case BS_GROUPBOX:
        return TControlKind::GroupBox;
      case BS_AUTORADIOBUTTON:
        return TControlKind::AutoRadioButton;
    }
  }
  return std::nullopt;
}

}  // namespace

// Reads position, header statements and controls into a local template, which joins the script
// only once the closing END is read. A second dialog of the same id is refused before anything is
// read.
void TScriptParser::ParseDialog(int id, TResourceScript& script) {
  for (const TDialogTemplate& dialog : script.Dialogs) {
    if (dialog.Id == id)
      Fail(Peek(), "dialog " + std::to_string(id) + " defined twice");
  }
  SkipMemoryOptions();
  TDialogTemplate dialog;
  dialog.Id = id;
  int* rect[] = {&dialog.Rect.X, &dialog.Rect.Y, &dialog.Rect.W, &dialog.Rect.H};
  for (int i = 0; i < 4; ++i) {
    if (i > 0)
      ExpectPunct(',');
    *rect[i] = static_cast<int>(ExpectNumber("the dialog's position and size"));
  }

  // Stays empty without a STYLE statement, which differs from a STYLE of 0.
  std::optional<TStyle> style;
  bool hasCaption = false;
  // Header statements may come in any order, and a repeated one replaces the earlier. The opening
  // is only looked at here; ExpectBegin takes it.
  while (!PeekKeyword("BEGIN") && !(Peek().Kind == TTokenKind::Punct && Peek().Text == "{")) {
    if (AcceptKeyword("STYLE")) {
      style = ExpectStyle();
    } else if (AcceptKeyword("CAPTION")) {
      dialog.Caption = ExpectString("the caption");
      hasCaption = true;
    } else if (AcceptKeyword("FONT")) {
      dialog.FontPointSize = static_cast<int>(ExpectNumber("the font's point size"));
      ExpectPunct(',');
      dialog.FontName = ExpectString("the font's name");
    } else {
      Fail(Peek(), "unsupported dialog statement " + Peek().Text);
    }
  }
  // Without STYLE a dialog is a bordered popup with a system menu; a caption
  // brings its title bar, as RC does it.
  dialog.Style = style ? style->Apply(0) : (WS_POPUP | WS_BORDER | WS_SYSMENU);
  // Added after the loop, so it holds whether CAPTION came before or after STYLE, and even if
  // STYLE left it out.
  if (hasCaption)
    dialog.Style |= WS_CAPTION;

  ExpectBegin();
  while (!AcceptEnd())
    dialog.Controls.push_back(ParseControl());
  script.Dialogs.push_back(std::move(dialog));
}

// Reads one control in either of two layouts. CONTROL has text, id, class, style and then the
// rectangle; the short statements have the rectangle first and an optional style last. Code after
// a Fail counts on it not returning, as the found kind or statement is dereferenced at once.
TControlTemplate TScriptParser::ParseControl() {
  TControlTemplate control;
  TScriptToken keyword = Take();
  if (keyword.Kind != TTokenKind::Name) {
    Fail(keyword, "expected a control, found " + keyword.Text);
  }
  auto readRect = [&](bool sizeOptional) {
    control.Rect.X = static_cast<int>(ExpectNumber("the control's x"));
    ExpectPunct(',');
    control.Rect.Y = static_cast<int>(ExpectNumber("the control's y"));
    // Where the size is optional, no comma after y ends the rectangle and leaves width and height
    // at the template's values. With a comma both are required, so an icon's style can only follow
    // a full size.
    if (sizeOptional) {
      if (!AcceptPunct(','))
        return;
    } else {
      ExpectPunct(',');
    }
    control.Rect.W = static_cast<int>(ExpectNumber("the control's width"));
    ExpectPunct(',');
    control.Rect.H = static_cast<int>(ExpectNumber("the control's height"));
  };
  auto refuseExtendedStyle = [&]() {
    if (AcceptPunct(','))
      Fail(Peek(), "extended control styles are not supported");
  };
  auto readText = [&]() {
    if (Peek().Kind == TTokenKind::String) {
      control.Text = Take().Text;
    } else {
      // A number is accepted as text and kept as its digits: 101 becomes "101".
      control.Text = std::to_string(ExpectNumber("the control's text"));
    }
  };

  if (EqualsNoCase(keyword.Text, "CONTROL")) {
    readText();
    ExpectPunct(',');
    control.Id = ExpectId("a control id");
    ExpectPunct(',');
    // The class may be quoted or a bare word. The token is kept to place the error below, which
    // can only be decided once the style is known.
    TScriptToken className = Take();
    if (className.Kind != TTokenKind::String && className.Kind != TTokenKind::Name) {
      Fail(className, "expected the control's class, found " + className.Text);
    }
    ExpectPunct(',');
    control.Style = ExpectStyle().Apply(WS_CHILD | WS_VISIBLE);
    ExpectPunct(',');
    readRect(false);
    std::optional<TControlKind> kind = KindOfControl(className.Text, control.Style);
    if (!kind)
      Fail(className, "unsupported control class or style: " + className.Text);
    control.Kind = *kind;
    refuseExtendedStyle();
    return control;
  }

  const TControlStatement* statement = nullptr;
  for (const TControlStatement& candidate : kStatements) {
    if (EqualsNoCase(candidate.Keyword, keyword.Text))
      statement = &candidate;
  }
  if (!statement)
    Fail(keyword, "unsupported control statement " + keyword.Text);
  control.Kind = statement->Kind;
  if (statement->HasText) {
    readText();
    ExpectPunct(',');
  }
  control.Id = ExpectId("a control id");
  ExpectPunct(',');
  // Only ICON may leave out its size.
  readRect(statement->Kind == TControlKind::Icon);
  TStyle style;
  if (AcceptPunct(','))
    style = ExpectStyle();
  // For LTEXT the base is WS_CHILD | WS_VISIBLE | SS_LEFT | WS_GROUP. The kind stays that of the
  // keyword, whatever type bits the style brings.
  control.Style = style.Apply(WS_CHILD | WS_VISIBLE | statement->Defaults);
  refuseExtendedStyle();
  return control;
}
