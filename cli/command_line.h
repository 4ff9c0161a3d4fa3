// Splits the words after the command name into positional arguments and
// "--name" options, checked against what the command accepts.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cli {

struct TOptionSpec {
  std::string_view Name;  // without the leading "--"
  bool TakesValue = false;
};

struct TCommandSyntax {
  std::size_t MinPositional = 0;
  std::size_t MaxPositional = 0;
  std::span<const TOptionSpec> Options;
};

struct TArguments {
  std::vector<std::string> Positional;
  // In the order given, so that of "--duration --no-duration" the last counts.
  std::vector<std::pair<std::string, std::string>> Options;

  bool Has(std::string_view name) const;
};

// "--name value" and "--name=value" both give a value; "--" ends the options,
// so a text that starts with "--" can still be passed. Fails with a usage
// error for an unknown option or a wrong number of arguments.
TArguments ParseArguments(std::string_view command, std::span<const std::string> words,
                          const TCommandSyntax& syntax);

}  // namespace cli
