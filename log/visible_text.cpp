#include "log/visible_text.h"

namespace {

constexpr bool IsControlByte(unsigned c) {
  return c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

// A table, as every byte of every listed text is looked up.
constexpr struct TControlTable {
  bool Is[256] = {};
  constexpr TControlTable() {
    for (unsigned c = 0; c < 256; ++c)
      Is[c] = IsControlByte(c);
  }
} kControl;

bool IsControl(unsigned char c) {
  return kControl.Is[c];
}

}  // namespace

void AppendVisible(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::size_t plain = 0;  // start of the run of bytes copied as they are
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (!IsControl(c))
      continue;
    out.append(text.substr(plain, i - plain));
    plain = i + 1;
    if (c < 0x20) {
      out.push_back('^');
      out.push_back(static_cast<char>('@' + c));
    } else {
      const char mark[] = {'\\', 'x', kHex[c >> 4], kHex[c & 0xF]};
      out.append(mark, sizeof mark);
    }
  }
  out.append(text.substr(plain));
}
