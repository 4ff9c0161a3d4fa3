// Categories and tags that an activity text carries by convention:
// "Category: what was done #tag #tag". A text without that shape has none, and
// nothing about it changes.
#pragma once

#include <string_view>
#include <vector>

struct TActivityLabels {
  // Empty when the text names no category. Points into the parsed text.
  std::string_view Category;
  // In the order written, without their "#"; they point into the parsed text.
  std::vector<std::string_view> Tags;
};

// The category is what stands before the first colon of the first line, when
// that colon ends the line or is followed by a blank and what stands before
// it is not blank: "a:b" (a time, a link) names none. A tag is a "#" at the
// start of a word followed by at least one character that is not a blank or
// a trailing mark (".,;:!?"); a "#" inside a word ("C#", "no#1") is text.
TActivityLabels ParseActivityLabels(std::string_view activity);

// The category alone, without looking for tags.
std::string_view ActivityCategory(std::string_view activity);

// Whether the text carries `tag` (given without "#"). Letters A to Z compare
// regardless of case.
bool HasActivityTag(std::string_view activity, std::string_view tag);

// Equal apart from the case of the letters A to Z; code page 1252 letters
// beyond ASCII compare as bytes.
bool SameLabel(std::string_view a, std::string_view b);
