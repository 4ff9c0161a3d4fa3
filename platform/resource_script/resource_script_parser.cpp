/*
 * Parses a resource script by recursive descent with one token of lookahead, which Peek fills from
 * the lexer and Take empties. The Accept methods consume a token only if it matches, and the
 * Expect methods throw if it does not; all the grammar below is built from them. ParseScript reads
 * a resource's name and type and hands the block to the method for that type, which adds its
 * result to the shared TResourceScript. Faults from lexer and parser alike travel as TScriptError
 * up to ParseResourceScript, which turns them into the result's error text.
 */
#include "platform/resource_script/resource_script_parser.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/resource_script/resource_script_symbols.h"

namespace {

std::string Describe(const TScriptToken& token) {
  switch (token.Kind) {
    case TTokenKind::End:
      return "the end of the script";
    case TTokenKind::String:
      return "\"" + token.Text + "\"";
    default:
      return token.Text;
  }
}

}  // namespace

// Script is assigned only after the whole text has been parsed, so a fault never leaves half a
// script in the result. Exceptions other than TScriptError pass through to the caller.
TResourceParseResult ParseResourceScript(std::string_view text,
                                         const TIncludeResolver& resolveInclude) {
  TResourceParseResult result;
  try {
    TScriptParser parser(text, resolveInclude);
    result.Script = parser.ParseScript();
  } catch (const TScriptError& error) {
    result.Error = error.what();
  }
  return result;
}

TScriptParser::TScriptParser(std::string_view text, const TIncludeResolver& resolveInclude)
    : Lexer(text, resolveInclude) {}

// The reference points into Peeked and is good only until the next Take. Code that needs the token
// for a later message copies it.
const TScriptToken& TScriptParser::Peek() {
  if (!Peeked)
    Peeked = Lexer.Next();
  return *Peeked;
}

TScriptToken TScriptParser::Take() {
  Peek();
  TScriptToken token = std::move(*Peeked);
  Peeked.reset();
  return token;
}

void TScriptParser::Fail(const TScriptToken& at, const std::string& what) {
  throw TScriptError(at.Where + ": " + what);
}

// Keywords match in either case, but only as names: "BEGIN" in quotes is a string and does not
// match. Macros are expanded before this, so a keyword that the script defines is replaced first.
bool TScriptParser::PeekKeyword(std::string_view keyword) {
  const TScriptToken& token = Peek();
  return token.Kind == TTokenKind::Name && EqualsNoCase(token.Text, keyword);
}

bool TScriptParser::AcceptKeyword(std::string_view keyword) {
  if (!PeekKeyword(keyword))
    return false;
  Take();
  return true;
}

// Text[0] can be read because the lexer gives a Punct token exactly one character.
bool TScriptParser::AcceptPunct(char c) {
  const TScriptToken& token = Peek();
  if (token.Kind != TTokenKind::Punct || token.Text[0] != c)
    return false;
  Take();
  return true;
}

void TScriptParser::ExpectPunct(char c) {
  if (!AcceptPunct(c))
    Fail(Peek(), std::string("expected '") + c + "', found " + Describe(Peek()));
}

// BEGIN and { are equal, as are END and } in AcceptEnd, and the two spellings need not be paired.
void TScriptParser::ExpectBegin() {
  if (AcceptKeyword("BEGIN") || AcceptPunct('{'))
    return;
  Fail(Peek(), "expected BEGIN, found " + Describe(Peek()));
}

bool TScriptParser::AcceptEnd() {
  // Without this, the loops that run until AcceptEnd would meet the end of the script as a wrong
  // item, and the message would not say that END is missing.
  if (Peek().Kind == TTokenKind::End)
    Fail(Peek(), "END missing at the end of the script");
  return AcceptKeyword("END") || AcceptPunct('}');
}

std::string TScriptParser::ExpectString(std::string_view what) {
  if (Peek().Kind != TTokenKind::String) {
    Fail(Peek(), "expected " + std::string(what) + " in quotes, found " + Describe(Peek()));
  }
  return Take().Text;
}

// Checks the next token without consuming it, so that the message can say what was wanted, such as
// a command id; UnaryExpression knows only that it needs a number.
void TScriptParser::ExpectExpressionStart(std::string_view what) {
  const TScriptToken& token = Peek();
  bool starts = token.Kind == TTokenKind::Number || token.Kind == TTokenKind::Name ||
                (token.Kind == TTokenKind::Punct &&
                 std::string_view("(-~").find(token.Text[0]) != std::string_view::npos);
  if (!starts)
    Fail(token, "expected " + std::string(what) + ", found " + Describe(token));
}

std::int64_t TScriptParser::ExpectNumber(std::string_view what) {
  ExpectExpressionStart(what);
  return OrExpression();
}

int TScriptParser::ExpectId(std::string_view what) {
  // Copied, because reading the expression replaces the peeked token, and a range error should
  // point at its start.
  TScriptToken at = Peek();
  std::int64_t id = ExpectNumber(what);
  if (id < -1 || id > 0xFFFF)
    Fail(at, std::string(what) + " " + std::to_string(id) + " out of range");
  return static_cast<int>(id);
}

// The three binary levels call each other from loosest to tightest: |, then &, then + and -. For 1
// | 2 & 3 + 1, the sum is 4, 2 & 4 is 0, and the result is 1. Operators of one level group from
// the left, so 10 - 3 - 2 is 5.
std::int64_t TScriptParser::OrExpression() {
  std::int64_t value = AndExpression();
  while (AcceptPunct('|'))
    value |= AndExpression();
  return value;
}

std::int64_t TScriptParser::AndExpression() {
  std::int64_t value = AddExpression();
  while (AcceptPunct('&'))
    value &= AddExpression();
  return value;
}

std::int64_t TScriptParser::AddExpression() {
  std::int64_t value = UnaryExpression();
  while (true) {
    if (AcceptPunct('+')) {
      value += UnaryExpression();
    } else if (AcceptPunct('-')) {
      value -= UnaryExpression();
    } else {
      return value;
    }
  }
}

std::int64_t TScriptParser::UnaryExpression() {
  if (AcceptPunct('-'))
    return -UnaryExpression();
  // Values are 64 bits wide, so the complement is cut to 32: ~1 gives 0xFFFFFFFE and not -2. A
  // minus is not cut, which lets ExpectId accept -1.
  if (AcceptPunct('~'))
    return ~UnaryExpression() & 0xFFFFFFFF;
  if (AcceptPunct('(')) {
    std::int64_t value = OrExpression();
    ExpectPunct(')');
    return value;
  }
  TScriptToken token = Take();
  if (token.Kind == TTokenKind::Number)
    return token.Value;
  if (token.Kind == TTokenKind::Name) {
    if (std::optional<std::int64_t> value = FindScriptConstant(token.Text))
      return *value;
    Fail(token, "unknown name " + token.Text);
  }
  Fail(token, "expected a number, found " + Describe(token));
}

// Splits the style at | itself, because NOT may stand before any part and OrExpression would run
// past the bars. NOT takes a single operand, so in NOT A | B only A is cleared. TStyle::Apply
// clears last, so a bit that is both set and cleared ends up clear, whatever the order in the
// script.
TScriptParser::TStyle TScriptParser::ExpectStyle() {
  TStyle style;
  do {
    if (AcceptKeyword("NOT")) {
      style.Clear |= static_cast<std::uint32_t>(UnaryExpression());
    } else {
      ExpectExpressionStart("a style");
      style.Set |= static_cast<std::uint32_t>(AndExpression());
    }
  } while (AcceptPunct('|'));
  return style;
}

// Loading and memory flags of 16-bit Windows; they mean nothing here.
void TScriptParser::SkipMemoryOptions() {
  // Starts over after each match, so the options may come in any order and be repeated. It returns
  // once a pass over the list finds none.
  for (std::string_view option :
       {"DISCARDABLE", "MOVEABLE", "FIXED", "PURE", "IMPURE", "PRELOAD", "LOADONCALL"}) {
    if (AcceptKeyword(option))
      return SkipMemoryOptions();
  }
}

TResourceScript TScriptParser::ParseScript() {
  TResourceScript script;
  while (Peek().Kind != TTokenKind::End) {
    if (AcceptKeyword("STRINGTABLE")) {
      ParseStringTable(script);
      continue;
    }
    // STRINGTABLE is tried first because it has no name in front; the other resources start with
    // one.
    TScriptToken name = Take();
    if (name.Kind != TTokenKind::Name && name.Kind != TTokenKind::Number) {
      Fail(name, "expected a resource, found " + Describe(name));
    }
    TScriptToken type = Take();
    auto is = [&](std::string_view keyword) {
      return type.Kind == TTokenKind::Name && EqualsNoCase(type.Text, keyword);
    };
    // The type is checked before the name, so an unknown resource type is reported as such
    // whatever its name looks like.
    if (!is("MENU") && !is("ACCELERATORS") && !is("DIALOG") && !is("VERSIONINFO")) {
      Fail(type, "unsupported resource type " + Describe(type));
    }
    if (is("MENU")) {
      // A menu name that the script defines as a number arrives here already expanded, and is
      // refused as well.
      if (name.Kind != TTokenKind::Name)
        Fail(name, "a menu needs a name, not a number");
      ParseMenu(name.Text, script);
      continue;
    }
    // The lexer's numbers are never negative, so only the upper limit needs a test. The id must be
    // one token; an expression is not read here.
    if (name.Kind != TTokenKind::Number || name.Value > 0xFFFF) {
      Fail(name, "expected a resource number, found " + Describe(name));
    }
    int id = static_cast<int>(name.Value);
    if (is("ACCELERATORS")) {
      ParseAccelerators(id, script);
    } else if (is("DIALOG")) {
      ParseDialog(id, script);
    } else {
      if (script.Version)
        Fail(name, "a second VERSIONINFO");
      ParseVersionInfo(script);
    }
  }
  return script;
}

void TScriptParser::ParseMenu(std::string name, TResourceScript& script) {
  // Names are compared without regard to case, so Main and MAIN count as the same menu.
  for (const TMenuTemplate& menu : script.Menus) {
    if (EqualsNoCase(menu.Name, name))
      Fail(Peek(), "menu " + name + " defined twice");
  }
  SkipMemoryOptions();
  TMenuTemplate menu;
  menu.Name = std::move(name);
  ParseMenuItems(menu.Popups);
  script.Menus.push_back(std::move(menu));
}

// Reads one block and calls itself for the block of a popup, so popups nest to any depth. The top
// level of a menu goes through the same code and may hold plain items too.
void TScriptParser::ParseMenuItems(std::vector<TMenuItemTemplate>& items) {
  ExpectBegin();
  while (!AcceptEnd()) {
    TMenuItemTemplate item;
    if (AcceptKeyword("POPUP")) {
      item.Text = ExpectString("the popup's text");
      while (AcceptPunct(',')) {
        TScriptToken option = Take();
        if (option.Kind != TTokenKind::Name || !EqualsNoCase(option.Text, "HELP")) {
          Fail(option, "unsupported popup option " + Describe(option));
        }
        item.RightJustify = true;
      }
      // Remembers where the popup's block opens, so that the error for an empty one points there
      // and not behind its END.
      TScriptToken at = Peek();
      ParseMenuItems(item.Items);
      if (item.Items.empty())
        Fail(at, "popup \"" + item.Text + "\" has no items");
    } else if (AcceptKeyword("MENUITEM")) {
      if (AcceptKeyword("SEPARATOR")) {
        item.Separator = true;
      } else {
        item.Text = ExpectString("the item's text");
        ExpectPunct(',');
        item.Id = ExpectId("a command id");
        // The comma is consumed first so that the message names the option behind it.
        if (AcceptPunct(','))
          Fail(Peek(), "unsupported menu item option " + Describe(Peek()));
      }
    } else {
      Fail(Peek(), "expected POPUP, MENUITEM or END, found " + Describe(Peek()));
    }
    items.push_back(std::move(item));
  }
}

void TScriptParser::ParseAccelerators(int id, TResourceScript& script) {
  for (const auto& table : script.AcceleratorTables) {
    if (table.first == id)
      Fail(Peek(), "accelerator table " + std::to_string(id) + " defined twice");
  }
  SkipMemoryOptions();
  std::vector<TAcceleratorTemplate> table;
  ExpectBegin();
  while (!AcceptEnd()) {
    // Copied, because both the key's text and its kind are still needed after later tokens have
    // been read.
    TScriptToken event = Peek();
    TAcceleratorTemplate accelerator;
    bool controlCharacter = false;
    if (event.Kind == TTokenKind::String) {
      Take();
      const std::string& key = event.Text;
      // back() must not be called on an empty string; the 0 put in its place matches neither form
      // below, and "" is refused.
      unsigned char last = key.empty() ? 0 : static_cast<unsigned char>(key.back());
      // A caret and a letter give the control character: for "^C", 67 - 64 is 3, and "^c" gives
      // the same. A lone "^" falls to the next branch and is the caret key itself.
      if (key.size() == 2 && key[0] == '^' && std::isalpha(last)) {
        accelerator.Key = std::toupper(last) - '@';
        controlCharacter = true;
      } else if (key.size() == 1) {
        accelerator.Key = last;
      } else {
        Fail(event, "bad accelerator key " + Describe(event));
      }
    } else {
      accelerator.Key = static_cast<int>(ExpectNumber("an accelerator key"));
    }
    ExpectPunct(',');
    accelerator.Command = ExpectId("a command id");
    while (AcceptPunct(',')) {
      TScriptToken option = Take();
      auto is = [&](std::string_view keyword) {
        return option.Kind == TTokenKind::Name && EqualsNoCase(option.Text, keyword);
      };
      // Letters have their upper-case ASCII codes as virtual keys, so "a" with VIRTKEY becomes 65.
      // A key given as a number is left alone. ASCII and NOINVERT are accepted without effect.
      if (is("VIRTKEY")) {
        if (controlCharacter)
          Fail(option, "a \"^\" key cannot be VIRTKEY");
        accelerator.Kind = TAcceleratorTemplate::TKind::VirtualKey;
        if (event.Kind == TTokenKind::String)
          accelerator.Key = std::toupper(accelerator.Key);
      } else if (is("ASCII") || is("NOINVERT")) {
      } else if (is("SHIFT") || is("CONTROL") || is("ALT")) {
        Fail(option, "accelerator modifiers are not supported: " + option.Text);
      } else {
        Fail(option, "unsupported accelerator option " + Describe(option));
      }
    }
    table.push_back(accelerator);
  }
  script.AcceleratorTables.emplace_back(id, std::move(table));
}

void TScriptParser::ParseStringTable(TResourceScript& script) {
  SkipMemoryOptions();
  ExpectBegin();
  while (!AcceptEnd()) {
    TScriptToken at = Peek();
    int id = ExpectId("a string id");
    // The comma is optional: 1, "Open" and 1 "Open" read the same, since a string cannot continue
    // the id's expression.
    AcceptPunct(',');
    std::string text = ExpectString("the string");
    // Looks through all strings read so far, so an id must be unique across every STRINGTABLE of
    // the script and not just within its own.
    for (const auto& entry : script.Strings) {
      if (entry.first == id)
        Fail(at, "string " + std::to_string(id) + " defined twice");
    }
    script.Strings.emplace_back(id, std::move(text));
  }
}
