// What "kestravo-log --help" prints.
#pragma once

#include <string_view>

namespace cli {

extern const std::string_view kHelpText;

}  // namespace cli
