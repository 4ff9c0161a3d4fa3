// What typing and deleting do to the text of an edit held to a picture mask,
// by the usual conventions of masked fields: every character keeps its place.
//
// - A character typed inside the text replaces the one at the cursor; a
//   literal of the picture there is stepped over, unless the character typed
//   is that literal.
// - A character typed at the end (or over a selection that reaches the end)
//   is appended as the mask allows, literals filled in.
// - Deleting at the end shortens the text. A deletion inside that would move
//   the characters after it out of their places changes nothing and only
//   moves the cursor: Backspace to the left, Delete to the right.
// - Several characters (a paste) go in one by one as if typed; those the mask
//   refuses are dropped, so text pasted past the end of the mask is cut there.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The text (code page 1252) and its selection; Start == End is the cursor.
struct TMaskEditState {
  std::string Text;
  int Start = 0;
  int End = 0;
  friend bool operator==(const TMaskEditState&, const TMaskEditState&) = default;
};

// The edit's check of a text as it would become: may complete it (case,
// literals), false refuses it. With suppressFill it adds no literals.
using TMaskCheck = std::function<bool(std::string& text, bool suppressFill)>;

// The state after typing `typed`, or nothing when the mask takes none of it.
std::optional<TMaskEditState> TypeIntoMask(std::string_view picture, const TMaskEditState& state,
                                           std::string_view typed, const TMaskCheck& check);

// The state after Backspace (`backward`) or Delete, or after cutting the
// selection, which deletes as Delete does.
TMaskEditState DeleteInMask(const TMaskEditState& state, bool backward, const TMaskCheck& check);
