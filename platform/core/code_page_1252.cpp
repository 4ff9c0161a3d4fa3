/*
 * Maps single bytes of the code page to code points and back, and builds the conversions of whole
 * texts on that. One table of 32 entries serves both directions: it is indexed towards Unicode and
 * searched from Unicode, so the two stay inverse. Towards UTF-8, runs of ASCII are copied in bulk,
 * the bytes above them go one at a time, and any byte has a result. From UTF-8, each code point is
 * decoded strictly and then looked up, and the first that fails ends the conversion.
 */
#include "platform/core/code_page_1252.h"

#include <cstring>

namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Decodes one code point at `pos`, advancing it; nothing for malformed input.
std::optional<char32_t> DecodeUtf8(std::string_view s, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(s[pos]);
  int extra = 0;
  char32_t cp = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    return std::nullopt;
  }
  // The last continuation byte must lie inside the text: a lead byte C3 at position 4 of 5 bytes
  // gives 4 + 1 >= 5, a sequence cut short. A failure leaves `pos` where it was.
  if (pos + extra >= s.size())
    return std::nullopt;
  for (int i = 1; i <= extra; ++i) {
    const auto c = static_cast<unsigned char>(s[pos + i]);
    if ((c & 0xC0) != 0x80)
      return std::nullopt;
    // Each byte adds six bits: E2 82 AC grows from 0x2 to 0x82 to 0x20AC.
    cp = (cp << 6) | (c & 0x3F);
  }
  static constexpr char32_t kSmallest[4] = {0, 0x80, 0x800, 0x10000};
  // Refuses overlong forms, values past the end of Unicode and surrogates: C0 80 decodes to 0,
  // below the 0x80 at which two-byte forms start.
  if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    return std::nullopt;
  }
  pos += extra + 1;
  return cp;
}

}  // namespace

char32_t Cp1252ToCodePoint(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0)
    return kHighControls[byte - 0x80];
  return byte;
}

std::optional<unsigned char> CodePointToCp1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
    return static_cast<unsigned char>(cp);
  // U+20AC is found at index 0 and gives 0x80; U+0080 is not in the table and so has no byte.
  for (int i = 0; i < 32; ++i) {
    if (kHighControls[i] == cp)
      return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

std::size_t AsciiPrefixEnd(std::string_view bytes, std::size_t from) {
  std::size_t i = from;
  // Eight bytes at a time: most texts are ASCII throughout.
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  for (std::uint64_t word; i + 8 <= bytes.size(); i += 8) {
    // memcpy reads the word at any alignment. The mask tells only that one of the eight bytes is
    // high; the loop below finds which.
    std::memcpy(&word, bytes.data() + i, 8);
    if (word & kHighBits)
      break;
  }
  while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80)
    ++i;
  return i;
}

void AppendCp1252AsUtf8(std::string& out, std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::size_t ascii = AsciiPrefixEnd(bytes, i);
    out.append(bytes.data() + i, ascii - i);
    for (i = ascii; i < bytes.size() && static_cast<unsigned char>(bytes[i]) >= 0x80; ++i)
      AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(bytes[i])));
  }
}

void MakeCp1252TailUtf8(std::string& text, std::size_t from) {
  const std::size_t ascii = AsciiPrefixEnd(text, from);
  if (ascii == text.size())
    return;
  // The tail is copied first because `text` is source and target at once: appending would
  // overwrite or move bytes still to be read.
  const std::string rest = text.substr(ascii);
  text.resize(ascii);
  AppendCp1252AsUtf8(text, rest);
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  AppendCp1252AsUtf8(out, bytes);
  return out;
}

TCp1252Conversion Utf8ToCp1252(std::string_view utf8) {
  TCp1252Conversion result;
  result.Bytes.reserve(utf8.size());
  std::size_t pos = 0;
  std::size_t index = 0;
  while (pos < utf8.size()) {
    const std::optional<char32_t> cp = DecodeUtf8(utf8, pos);
    const std::optional<unsigned char> byte = cp ? CodePointToCp1252(*cp) : std::nullopt;
    if (!byte) {
      result.Ok = false;
      // 0 is unambiguous here, since U+0000 itself converts. The index counts characters: for é
      // followed by Ж it is 1, though Ж starts at byte 2.
      result.Offending = cp.value_or(0);
      result.OffendingIndex = index;
      result.Bytes.clear();
      return result;
    }
    result.Bytes.push_back(static_cast<char>(*byte));
    ++index;
  }
  return result;
}
