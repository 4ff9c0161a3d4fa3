/*
 * Turns script text into tokens one call at a time, expanding macros and opening includes on the
 * way. Next reads from the innermost running expansion if there is one, otherwise from the top of
 * a stack of sources whose bottom is the script itself. ScanRaw cuts raw tokens and hands a line
 * that starts with # to Directive, which changes the macro table or leaves a file in
 * PendingInclude for Next to open. A fault throws TScriptError, with the place it was found put
 * before the message.
 */
#include "platform/resource_script/resource_script_lexer.h"

#include <cctype>
#include <utility>

namespace {

// Counts files open above the script itself: the check in Directive lets an eighth nested file
// open and refuses a ninth, which also ends a file that includes itself.
constexpr int kMaxIncludeDepth = 8;
// More expansions than this without a token in between means a macro that
// refers to itself.
constexpr int kMaxExpansionsPerToken = 100;

// The cast to unsigned char is needed because the <cctype> functions are undefined for negative
// values, which bytes above 0x7F have where char is signed.
bool IsNameStart(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}
// The line feed is not a blank here: ScanRaw must see it to count lines and to allow a directive
// again.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}
// Gives -1 for anything but a hexadecimal digit, which the scanning loops use as their stop test.
int HexValue(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

}  // namespace

// The text is copied, so the caller's view need not outlive this call. The entry pushed here is
// never popped, which is why Where and Next can call Sources.back() without a check.
TScriptLexer::TScriptLexer(std::string_view text, TIncludeResolver resolveInclude)
    : ResolveInclude(std::move(resolveInclude)) {
  Sources.push_back(TSource{"", std::string(text)});
}

std::string TScriptLexer::WhereIn(const TSource& source) const {
  std::string where = "line " + std::to_string(source.Line);
  return source.Name.empty() ? where : source.Name + " " + where;
}

std::string TScriptLexer::Where() const {
  return WhereIn(Sources.back());
}

void TScriptLexer::Fail(const TSource& source, const std::string& what) const {
  throw TScriptError(WhereIn(source) + ": " + what);
}

// An expansion whose tokens are used up still counts until it is popped. With A defined as A, the
// inner A therefore comes through as a plain name.
bool TScriptLexer::IsExpanding(const std::string& name) const {
  for (const TExpansion& expansion : Expansions) {
    if (expansion.Macro == name)
      return true;
  }
  return false;
}

TScriptToken TScriptLexer::Next() {
  // Starts anew in each call. It catches the cycles that IsExpanding cannot see: with A defined as
  // B and B as A, each expansion is used up and dropped before the other begins.
  int expansions = 0;
  while (true) {
    TScriptToken token;
    if (!Expansions.empty()) {
      TExpansion& expansion = Expansions.back();
      if (expansion.Next == expansion.Tokens.size()) {
        Expansions.pop_back();
        continue;
      }
      token = expansion.Tokens[expansion.Next++];
    } else {
      // The include is opened here and not in Directive because growing Sources may move its
      // elements while ScanRaw and Directive still hold references into the current one.
      if (PendingInclude) {
        Sources.push_back(std::move(*PendingInclude));
        PendingInclude.reset();
      }
      TScanResult result = ScanRaw(Sources.back(), token);
      if (result == TScanResult::Rescan)
        continue;
      if (result == TScanResult::EndOfSource) {
        // The script's own source stays on the stack, so further calls return End again. A
        // finished include is popped, and the source that included it goes on after its directive
        // line.
        if (Sources.size() == 1) {
          token.Kind = TTokenKind::End;
          token.Where = Where();
          return token;
        }
        Sources.pop_back();
        continue;
      }
    }
    if (token.Kind == TTokenKind::Name) {
      auto macro = Macros.find(token.Text);
      if (macro != Macros.end() && !IsExpanding(token.Text)) {
        if (++expansions > kMaxExpansionsPerToken) {
          throw TScriptError(token.Where + ": macro " + token.Text + " refers to itself");
        }
        // Drop finished expansions first, so that a macro used twice in a row
        // is not taken for one that refers to itself.
        while (!Expansions.empty() && Expansions.back().Next == Expansions.back().Tokens.size()) {
          Expansions.pop_back();
        }
        // Works on a copy of the macro's tokens, so that their place can be changed to that of the
        // use. With nested macros the outermost use is the one that messages name.
        TExpansion expansion{token.Text, macro->second, 0};
        for (TScriptToken& t : expansion.Tokens)
          t.Where = token.Where;
        Expansions.push_back(std::move(expansion));
        continue;
      }
    }
    return token;
  }
}

// Expects a fresh token, because string text is appended to Text. After a directive it returns
// Rescan and leaves the token untouched; EndOfSource means that only blanks and comments were
// left.
TScriptLexer::TScanResult TScriptLexer::ScanRaw(TSource& source, TScriptToken& token) {
  const std::string& text = source.Text;
  std::size_t& pos = source.Pos;
  while (pos < text.size()) {
    char c = text[pos];
    if (c == '\n') {
      ++source.Line;
      source.AtLineStart = true;
      ++pos;
      continue;
    }
    if (IsBlank(c)) {
      ++pos;
      continue;
    }
    if (c == '/' && pos + 1 < text.size() && text[pos + 1] == '/') {
      while (pos < text.size() && text[pos] != '\n')
        ++pos;
      continue;
    }
    if (c == '/' && pos + 1 < text.size() && text[pos + 1] == '*') {
      // Kept so that an unclosed comment is reported where it opens and not at the end of the
      // source.
      int startLine = source.Line;
      pos += 2;
      while (pos + 1 < text.size() && !(text[pos] == '*' && text[pos + 1] == '/')) {
        if (text[pos] == '\n')
          ++source.Line;
        ++pos;
      }
      if (pos + 1 >= text.size()) {
        source.Line = startLine;
        Fail(source, "comment not closed");
      }
      pos += 2;
      continue;
    }
    // Blanks and comments leave AtLineStart set, so a directive may be indented. After a token on
    // the same line, # ends up as an unexpected character.
    if (c == '#' && source.AtLineStart) {
      ++pos;
      Directive(source);
      return TScanResult::Rescan;
    }
    source.AtLineStart = false;
    token.Where = WhereIn(source);

    if (c == '"') {
      token.Kind = TTokenKind::String;
      ++pos;
      while (true) {
        if (pos >= text.size() || text[pos] == '\n')
          Fail(source, "string not closed");
        char s = text[pos++];
        if (s == '"') {
          // A doubled quote stands for one quote: "a""b" gives a"b. Two strings with a blank
          // between them stay two tokens.
          if (pos < text.size() && text[pos] == '"') {
            token.Text += '"';
            ++pos;
            continue;
          }
          break;
        }
        if (s != '\\') {
          token.Text += s;
          continue;
        }
        if (pos >= text.size())
          Fail(source, "string not closed");
        char e = text[pos++];
        switch (e) {
          case 't':
            token.Text += '\t';
            break;
          case 'n':
            token.Text += '\n';
            break;
          case 'r':
            token.Text += '\r';
            break;
          case 'a':
            token.Text += '\b';
            break;  // RC's right-alignment mark in menus
          case '\\':
            token.Text += '\\';
            break;
          case '"':
            token.Text += '"';
            break;
          // Takes at most two digits: \x41B is the byte 0x41 followed by the letter B.
          case 'x': {
            int value = 0, digits = 0;
            while (digits < 2 && pos < text.size() && HexValue(text[pos]) >= 0) {
              value = value * 16 + HexValue(text[pos++]);
              ++digits;
            }
            if (digits == 0)
              Fail(source, "\\x without hexadecimal digits");
            token.Text += static_cast<char>(value);
            break;
          }
          default:
            // Takes at most three octal digits. \101 is 65; \400 would be 256, which does not fit
            // in a byte, and fails.
            if (e >= '0' && e <= '7') {
              int value = e - '0', digits = 1;
              while (digits < 3 && pos < text.size() && text[pos] >= '0' && text[pos] <= '7') {
                value = value * 8 + (text[pos++] - '0');
                ++digits;
              }
              if (value > 0xFF)
                Fail(source, "octal escape above \\377");
              token.Text += static_cast<char>(value);
              break;
            }
            Fail(source, std::string("unknown escape \\") + e);
        }
      }
      return TScanResult::Token;
    }

    if (std::isdigit(static_cast<unsigned char>(c))) {
      token.Kind = TTokenKind::Number;
      std::size_t start = pos;
      std::uint64_t value = 0;
      // Only 0x marks another base. A leading zero does not mean octal: 010 is ten.
      if (c == '0' && pos + 1 < text.size() && (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
        pos += 2;
        if (pos >= text.size() || HexValue(text[pos]) < 0)
          Fail(source, "bad number");
        while (pos < text.size() && HexValue(text[pos]) >= 0) {
          value = value * 16 + HexValue(text[pos++]);
          // Tested after each digit, so the 64-bit value cannot overflow however long the number
          // is. 4294967295 is the largest accepted.
          if (value > 0xFFFFFFFFu)
            Fail(source, "number too large");
        }
      } else {
        while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
          value = value * 10 + (text[pos++] - '0');
          if (value > 0xFFFFFFFFu)
            Fail(source, "number too large");
        }
      }
      // The suffixes are skipped without changing the value, but they stay in Text.
      while (pos < text.size() &&
             (text[pos] == 'L' || text[pos] == 'l' || text[pos] == 'U' || text[pos] == 'u')) {
        ++pos;
      }
      // Keeps 12ab from being read as the number 12 and the name ab; the message shows 12a.
      if (pos < text.size() && IsNameChar(text[pos])) {
        Fail(source, "bad number " + text.substr(start, pos + 1 - start));
      }
      token.Value = static_cast<std::int64_t>(value);
      token.Text = text.substr(start, pos - start);
      return TScanResult::Token;
    }

    if (IsNameStart(c)) {
      token.Kind = TTokenKind::Name;
      std::size_t start = pos;
      while (pos < text.size() && IsNameChar(text[pos]))
        ++pos;
      token.Text = text.substr(start, pos - start);
      return TScanResult::Token;
    }

    if (std::string_view(",|()-+~&{}").find(c) != std::string_view::npos) {
      token.Kind = TTokenKind::Punct;
      token.Text = std::string(1, c);
      ++pos;
      return TScanResult::Token;
    }
    Fail(source, std::string("unexpected character '") + c + "'");
  }
  return TScanResult::EndOfSource;
}

// Called with Pos just behind the #. It takes the rest of the line and moves Pos to the line feed
// before acting on it, so source.Line is still the directive's own line in any message.
void TScriptLexer::Directive(TSource& source) {
  const std::string& text = source.Text;
  std::size_t& pos = source.Pos;
  while (pos < text.size() && IsBlank(text[pos]))
    ++pos;
  std::size_t start = pos;
  while (pos < text.size() && IsNameChar(text[pos]))
    ++pos;
  std::string word = text.substr(start, pos - start);
  std::size_t end = text.find('\n', pos);
  if (end == std::string::npos)
    end = text.size();
  std::string rest = text.substr(pos, end - pos);
  pos = end;  // the line feed is counted by the scanner

  if (word == "pragma")
    return;

  if (word == "include") {
    // Quotes and angle brackets are treated alike, except that the closing character must match
    // the opening one.
    std::size_t open = rest.find_first_of("\"<");
    char close = open != std::string::npos && rest[open] == '<' ? '>' : '"';
    std::size_t shut = open == std::string::npos ? open : rest.find(close, open + 1);
    if (shut == std::string::npos)
      Fail(source, "#include without a file name");
    std::string name = rest.substr(open + 1, shut - open - 1);
    if (Sources.size() > kMaxIncludeDepth)
      Fail(source, "#include nested too deeply");
    // An empty resolver and one that returns no text end in the same error.
    std::optional<std::string> included;
    if (ResolveInclude)
      included = ResolveInclude(name);
    if (!included)
      Fail(source, "cannot include " + name);
    PendingInclude = TSource{name, std::move(*included)};
    return;
  }

  if (word == "define" || word == "undef") {
    std::size_t at = 0;
    while (at < rest.size() && IsBlank(rest[at]))
      ++at;
    std::size_t nameStart = at;
    while (at < rest.size() && IsNameChar(rest[at]))
      ++at;
    std::string name = rest.substr(nameStart, at - nameStart);
    if (name.empty() || !IsNameStart(name[0]))
      Fail(source, "#" + word + " without a name");
    // Removing a name that is not defined is no error.
    if (word == "undef") {
      Macros.erase(name);
      return;
    }
    // Only a parenthesis directly behind the name means arguments: #define A (1) is accepted, with
    // (1) as its tokens.
    if (at < rest.size() && rest[at] == '(') {
      Fail(source, "macros with arguments are not supported: " + name);
    }
    if (Macros.count(name))
      Fail(source, name + " is defined twice");
    // The body is scanned as a small source of its own that carries the directive's name and line
    // for messages. AtLineStart is false so that a # in it is an error and not another directive.
    TSource body{source.Name, rest.substr(at)};
    body.Line = source.Line;
    body.AtLineStart = false;
    std::vector<TScriptToken> tokens;
    TScriptToken token;
    // Names in the body are stored unexpanded and looked up at each use, so a macro may refer to
    // one defined later. An empty body is stored too and expands to nothing.
    while (ScanRaw(body, token) == TScanResult::Token) {
      tokens.push_back(std::move(token));
      // The moved-from token must be replaced, since ScanRaw appends to Text.
      token = TScriptToken{};
    }
    Macros[name] = std::move(tokens);
    return;
  }

  Fail(source, "unsupported directive #" + word);
}
