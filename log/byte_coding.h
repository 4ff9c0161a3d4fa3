// Little-endian integers and length-prefixed strings, written and read
// explicitly so the layout never depends on the machine.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace byte_coding {

inline void PutUint32(std::string& out, std::uint32_t v) {
  const char bytes[4] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                         static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 24) & 0xFF)};
  out.append(bytes, 4);
}

// Stores `v` in the four bytes at `p`.
inline void SetUint32(char* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i)
    p[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

inline std::uint32_t GetUint32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// The caller has made sure the text fits the length byte.
inline void PutString(std::string& out, std::string_view text) {
  out.push_back(static_cast<char>(static_cast<unsigned char>(text.size())));
  out.append(text);
}

}  // namespace byte_coding
