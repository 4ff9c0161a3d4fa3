/*
 * Splits a command's words in one pass from left to right and checks them against its syntax. A
 * wrong option fails at its own word, while the positional arguments are counted only after the
 * last word, so an unknown option is reported ahead of a missing argument.
 */
#include "cli/command_line.h"

#include <algorithm>

#include "cli/cli_error.h"

namespace cli {

bool TArguments::Has(std::string_view name) const {
  return std::any_of(Options.begin(), Options.end(),
                     [&](const auto& option) { return option.first == name; });
}

TArguments ParseArguments(std::string_view command, std::span<const std::string> words,
                          const TCommandSyntax& syntax) {
  TArguments args;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // A single dash does not start an option: "-" and "-x" are positional.
    if (optionsEnded || word.size() < 2 || word.compare(0, 2, "--") != 0) {
      args.Positional.push_back(word);
      continue;
    }
    if (word == "--") {
      optionsEnded = true;
      continue;
    }
    const std::size_t equals = word.find('=');
    // For "--by=week" the sign is at 4, so two characters from position 2 give "by".
    const std::string name = word.substr(2, equals == std::string::npos ? equals : equals - 2);
    const auto option = std::find_if(syntax.Options.begin(), syntax.Options.end(),
                                     [&](const TOptionSpec& s) { return s.Name == name; });
    if (option == syntax.Options.end()) {
      FailUsage(std::string(command) + ": unknown option --" + name);
    }
    std::string value;
    if (equals != std::string::npos) {
      if (!option->TakesValue)
        FailUsage(std::string(command) + ": --" + name + " takes no value");
      // Only the first sign splits, so "--format=a=b" gives "a=b", and "--format=" gives an empty
      // value.
      value = word.substr(equals + 1);
    } else if (option->TakesValue) {
      if (i + 1 == words.size())
        FailUsage(std::string(command) + ": --" + name + " needs a value");
      // The next word is taken whatever it looks like, even "--", and the loop then skips it.
      value = words[++i];
    }
    args.Options.emplace_back(name, std::move(value));
  }
  if (args.Positional.size() < syntax.MinPositional) {
    FailUsage(std::string(command) + ": too few arguments");
  }
  if (args.Positional.size() > syntax.MaxPositional) {
    FailUsage(std::string(command) + ": too many arguments");
  }
  return args;
}

}  // namespace cli
