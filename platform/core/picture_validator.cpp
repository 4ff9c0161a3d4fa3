/*
 * Compares text with a picture character by character and builds the corrected text alongside.
 * Both public checks run Match on a copy: the check while typing hands the corrected copy back,
 * the final check keeps only the verdict.
 */
#include "platform/core/picture_validator.h"

#include <utility>

namespace {

bool IsPictureSymbol(char c) {
  return c == '#' || c == '&' || c == '@';
}

// Letters of code page 1252 and their upper-case forms, as Windows has them.
bool IsLetter(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
    return true;
  switch (c) {
    case 0x83:
    case 0x8A:
    case 0x8C:
    case 0x8E:
    case 0x9A:
    case 0x9C:
    case 0x9E:
    case 0x9F:
    case 0xAA:
    case 0xB5:
    case 0xBA:
      return true;
  }
  return c >= 0xC0 && c != 0xD7 && c != 0xF7;
}

// Letters with no capital in the code page, such as 0xDF, come back unchanged.
unsigned char ToUpper(unsigned char c) {
  if (c >= 'a' && c <= 'z')
    return static_cast<unsigned char>(c - 'a' + 'A');
  switch (c) {
    case 0x9A:
      return 0x8A;  // š
    case 0x9C:
      return 0x8C;  // œ
    case 0x9E:
      return 0x8E;  // ž
    case 0xFF:
      return 0x9F;  // ÿ
  }
  // These letters lie 0x20 above their capitals: 0xE9 becomes 0xC9. The sign 0xF7 is no letter.
  if (c >= 0xE0 && c != 0xF7 && c != 0xFF)
    return static_cast<unsigned char>(c - 0x20);
  return c;
}

}  // namespace

TPXPictureValidator::TPXPictureValidator(std::string picture, bool autoFill)
    : PictureText(std::move(picture)), AutoFill(autoFill) {}

// Changes the text only after every character has been accepted; an Error return leaves it as it
// was.
TPXPictureValidator::TMatch TPXPictureValidator::Match(std::string& text, bool fill) const {
  if (text.empty())
    return TMatch::Empty;
  std::string result;
  std::size_t at = 0;
  for (char typed : text) {
    if (at == PictureText.size())
      return TMatch::Error;
    const unsigned char c = static_cast<unsigned char>(typed);
    const char symbol = PictureText[at++];
    switch (symbol) {
      case '#':
        if (c < '0' || c > '9')
          return TMatch::Error;
        result += typed;
        break;
      case '&':
        if (!IsLetter(c))
          return TMatch::Error;
        result += static_cast<char>(ToUpper(c));
        break;
      case '@':
        result += typed;
        break;
      default:
        if (ToUpper(c) != ToUpper(static_cast<unsigned char>(symbol)))
          return TMatch::Error;
        result += symbol;
    }
  }
  // Filling stops at the next symbol: under "##/##/####" the text "12" gains "/" and the position
  // moves from 2 to 3. Literals that end the picture can thus make the text Complete.
  if (fill) {
    while (at < PictureText.size() && !IsPictureSymbol(PictureText[at]))
      result += PictureText[at++];
  }
  text = std::move(result);
  return at == PictureText.size() ? TMatch::Complete : TMatch::Incomplete;
}

bool TPXPictureValidator::IsValidInput(std::string& text, bool suppressFill) {
  std::string completed = text;
  if (Match(completed, AutoFill && !suppressFill) == TMatch::Error)
    return false;
  text = std::move(completed);
  return true;
}

bool TPXPictureValidator::IsValid(const std::string& text) {
  std::string copy = text;
  // No filling here, so text that lacks its closing literals counts as Incomplete and is refused.
  TMatch match = Match(copy, false);
  return match == TMatch::Complete || match == TMatch::Empty;
}
