/*
 * Works out the next text and cursor of a masked edit, touching no widget. TypeIntoMask and
 * DeleteInMask both order and clamp the selection first, and the code after that relies on 0 <=
 * Start <= End <= length. Each then builds a candidate text and asks the caller's check, which may
 * complete or refuse it; on a refusal the old text stays. A character typed at the end may bring
 * literals with it, but one typed inside may not, as that would shift the characters behind it.
 */
#include "platform/gui/mask_editing.h"

#include <algorithm>

namespace {

bool IsLiteral(char symbol) {
  return symbol != '#' && symbol != '&' && symbol != '@';
}

char UpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

TMaskEditState Normalized(const TMaskEditState& state) {
  const int length = static_cast<int>(state.Text.size());
  TMaskEditState result = state;
  result.Start = std::clamp(std::min(state.Start, state.End), 0, length);
  result.End = std::clamp(std::max(state.Start, state.End), 0, length);
  return result;
}

bool Append(TMaskEditState& state, char typed, const TMaskCheck& check) {
  std::string candidate = state.Text.substr(0, static_cast<std::size_t>(state.Start));
  candidate.push_back(typed);
  if (!check(candidate, false))
    return false;
  state.Text = std::move(candidate);
  state.Start = state.End = static_cast<int>(state.Text.size());
  return true;
}

bool TypeOne(std::string_view picture, TMaskEditState& state, char typed, const TMaskCheck& check) {
  const int length = static_cast<int>(state.Text.size());
  if (state.End >= length)
    return Append(state, typed, check);
  int at = state.Start;
  // With picture "##/##", text "12/34" and the cursor at 2, typing 5 steps over the slash and
  // lands at 3; typing the slash itself stops at 2 and replaces it.
  while (at < length && at < static_cast<int>(picture.size()) && IsLiteral(picture[at]) &&
         UpperAscii(typed) != UpperAscii(picture[at])) {
    ++at;
  }
  if (at >= length) {
    // Only literals stood between the cursor and the end.
    TMaskEditState tail{state.Text, length, length};
    if (!Append(tail, typed, check))
      return false;
    state = std::move(tail);
    return true;
  }
  std::string candidate = state.Text;
  candidate[static_cast<std::size_t>(at)] = typed;
  // The size test also refuses a text that the check accepted but made longer or shorter, since
  // characters would leave their places.
  if (!check(candidate, true) || candidate.size() != state.Text.size())
    return false;
  state.Text = std::move(candidate);
  state.Start = state.End = at + 1;
  return true;
}

}  // namespace

std::optional<TMaskEditState> TypeIntoMask(std::string_view picture, const TMaskEditState& state,
                                           std::string_view typed, const TMaskCheck& check) {
  TMaskEditState result = Normalized(state);
  bool taken = false;
  // TypeOne stands on the left of ||, so it still runs for the characters after the first one
  // taken.
  for (const char c : typed)
    taken = TypeOne(picture, result, c, check) || taken;
  if (!taken)
    return std::nullopt;
  return result;
}

TMaskEditState DeleteInMask(const TMaskEditState& state, bool backward, const TMaskCheck& check) {
  const TMaskEditState current = Normalized(state);
  const int length = static_cast<int>(current.Text.size());
  int start = current.Start;
  int end = current.End;
  if (start == end) {
    if (backward ? start == 0 : end == length)
      return current;
    backward ? --start : ++end;
  }
  const auto from = static_cast<std::size_t>(start);
  std::string closed =
      current.Text.substr(0, from) + current.Text.substr(static_cast<std::size_t>(end));
  // Closing the gap is tried first; whether the shorter text still fits the mask is the check's
  // answer.
  if (check(closed, true))
    return {std::move(closed), start, start};
  const int cursor = backward ? start : end;
  return {current.Text, cursor, cursor};
}
