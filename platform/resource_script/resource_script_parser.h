// The parser behind ParseResourceScript: one object per script, split over
// files by resource kind (menus and tables here, dialogs and version
// information in files of their own). Faults throw TScriptError.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resource_script/resource_script.h"
#include "platform/resource_script/resource_script_lexer.h"

class TScriptParser {
 public:
  TScriptParser(std::string_view text, const TIncludeResolver& resolveInclude);

  TResourceScript ParseScript();

 private:
  // Bits a style expression sets and, with NOT, clears from the statement's defaults.
  struct TStyle {
    std::uint32_t Set = 0, Clear = 0;
    std::uint32_t Apply(std::uint32_t defaults) const { return (defaults | Set) & ~Clear; }
  };

  const TScriptToken& Peek();
  TScriptToken Take();
  bool PeekKeyword(std::string_view keyword);
  bool AcceptKeyword(std::string_view keyword);
  bool AcceptPunct(char c);
  void ExpectPunct(char c);
  void ExpectBegin();
  bool AcceptEnd();
  std::string ExpectString(std::string_view what);
  void ExpectExpressionStart(std::string_view what);
  std::int64_t ExpectNumber(std::string_view what);
  int ExpectId(std::string_view what);  // -1 to 65535
  TStyle ExpectStyle();
  void SkipMemoryOptions();
  [[noreturn]] void Fail(const TScriptToken& at, const std::string& what);

  std::int64_t OrExpression();
  std::int64_t AndExpression();
  std::int64_t AddExpression();
  std::int64_t UnaryExpression();

  void ParseMenu(std::string name, TResourceScript& script);
  void ParseMenuItems(std::vector<TMenuItemTemplate>& items);
  void ParseAccelerators(int id, TResourceScript& script);
  void ParseStringTable(TResourceScript& script);
  // resource_script_dialog.cpp
  void ParseDialog(int id, TResourceScript& script);
  TControlTemplate ParseControl();
  // resource_script_version.cpp
  void ParseVersionInfo(TResourceScript& script);
  void ParseStringFileInfo(TVersionInfo& version);
  void ParseVarFileInfo(TVersionInfo& version);

  TScriptLexer Lexer;
  std::optional<TScriptToken> Peeked;
};
