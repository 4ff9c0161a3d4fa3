#include "log/typed_text_scan.h"

#include <cctype>

namespace {

class TScanner {
 public:
  explicit TScanner(std::string_view text) : Text(text) {}

  // "%Nd": blanks skipped, then a sign and digits, at most `width` characters.
  std::optional<int> Number(int width) {
    SkipBlanks();
    std::size_t i = Pos;
    const std::size_t limit = Pos + static_cast<std::size_t>(width);
    bool negative = false;
    if (i < Text.size() && i < limit && (Text[i] == '-' || Text[i] == '+')) {
      negative = Text[i] == '-';
      ++i;
    }
    const std::size_t firstDigit = i;
    int value = 0;
    while (i < Text.size() && i < limit && std::isdigit(static_cast<unsigned char>(Text[i]))) {
      value = value * 10 + (Text[i] - '0');
      ++i;
    }
    if (i == firstDigit)
      return std::nullopt;
    Pos = i;
    return negative ? -value : value;
  }

  // A literal character of the pattern.
  bool Literal(char c) {
    if (Pos < Text.size() && Text[Pos] == c) {
      ++Pos;
      return true;
    }
    return false;
  }

  // "%Ns": blanks skipped, then up to `width` characters that are not blanks.
  std::optional<std::string> Word(int width) {
    SkipBlanks();
    std::string word;
    while (Pos < Text.size() && static_cast<int>(word.size()) < width &&
           !std::isspace(static_cast<unsigned char>(Text[Pos]))) {
      word.push_back(Text[Pos++]);
    }
    if (word.empty())
      return std::nullopt;
    return word;
  }

  void SkipBlanks() {
    while (Pos < Text.size() && std::isspace(static_cast<unsigned char>(Text[Pos])))
      ++Pos;
  }

 private:
  std::string_view Text;
  std::size_t Pos = 0;
};

}  // namespace

TScannedDate ScanDateText(std::string_view text) {
  TScanner in(text);
  TScannedDate date;
  if (!(date.Day = in.Number(2)) || !in.Literal('/'))
    return date;
  if (!(date.Month = in.Number(2)) || !in.Literal('/'))
    return date;
  date.Year = in.Number(4);
  return date;
}

TScannedTime ScanTimeText(std::string_view text) {
  TScanner in(text);
  TScannedTime time;
  if (!(time.Hour = in.Number(2)) || !in.Literal(':'))
    return time;
  if (!(time.Minute = in.Number(2)))
    return time;
  // The blank of the pattern matches any run of blanks, also none.
  time.Suffix = in.Word(2);
  return time;
}
