// The constants a resource script may use without defining them, as the
// Windows headers give them to a Windows script.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Static without "&" mnemonics (not in window_styles.h, only the script sets it).
inline constexpr std::uint32_t kStaticNoPrefix = 0x0080;

std::optional<std::int64_t> FindScriptConstant(std::string_view name);
