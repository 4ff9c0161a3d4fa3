// Tokens of a resource script, with the preprocessor lines the scripts use:
// #include of a file that the caller supplies, object-like #define, #pragma
// (ignored). Comments are // and /* */. Names that are defined expand to their
// tokens; other names (keywords, resource names) come through as names.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resource_script/resource_script.h"  // TIncludeResolver

enum class TTokenKind { Number, String, Name, Punct, End };

struct TScriptToken {
  TTokenKind Kind = TTokenKind::End;
  std::string Text;        // the name, the punctuation character or the string's bytes
  std::int64_t Value = 0;  // for numbers
  std::string Where;       // "line N" or "file line N", for messages
};

// A fault in the script; what() is "line N: what is wrong".
class TScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TScriptLexer {
 public:
  TScriptLexer(std::string_view text, TIncludeResolver resolveInclude);

  // The next token after macro expansion; End at the end of the script.
  // Throws TScriptError.
  TScriptToken Next();

  // Where the lexer stands, for messages about the end of the script.
  std::string Where() const;

 private:
  struct TSource {
    std::string Name;  // empty for the script itself
    std::string Text;
    std::size_t Pos = 0;
    int Line = 1;
    bool AtLineStart = true;
  };
  struct TExpansion {
    std::string Macro;
    std::vector<TScriptToken> Tokens;
    std::size_t Next = 0;
  };

  enum class TScanResult { Token, Rescan, EndOfSource };
  // Rescan after a preprocessor line, which may have opened an include.
  TScanResult ScanRaw(TSource& source, TScriptToken& token);
  void Directive(TSource& source);
  [[noreturn]] void Fail(const TSource& source, const std::string& what) const;
  std::string WhereIn(const TSource& source) const;
  bool IsExpanding(const std::string& name) const;

  std::vector<TSource> Sources;
  std::optional<TSource> PendingInclude;  // opened before the next token
  std::vector<TExpansion> Expansions;
  std::map<std::string, std::vector<TScriptToken>> Macros;
  TIncludeResolver ResolveInclude;
};
