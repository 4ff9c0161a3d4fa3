// Reads a resource script (RC syntax, code page 1252) into the tables of
// platform/resources/resource.h. The build runs it through the resource
// compiler; tests run it on scripts of their own.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/resources/resource.h"

struct TResourceParseResult {
  std::optional<TResourceScript> Script;
  std::string Error;  // "line N: what is wrong", when Script is empty
};
// Supplies the text of a file the script includes, or nothing when there is none.
using TIncludeResolver = std::function<std::optional<std::string>(std::string_view name)>;
TResourceParseResult ParseResourceScript(std::string_view text,
                                         const TIncludeResolver& resolveInclude = {});
