/*
 * Finds the category and the tags in an activity text without copying any of it. ActivityCategory
 * looks at the first colon alone, while ForEachTag walks the "#" words for both the parser, which
 * collects them, and HasActivityTag, which stops at the first match. The views handed out live
 * only as long as the caller's text.
 */
#include "log/activity_labels.h"

#include <algorithm>

namespace {

// Blanks of code page 1252: space, tab, the line breaks and the no-break space.
bool IsBlank(char c) {
  // The cast matters where char is signed: 0xA0 would be negative there and never compare equal.
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || static_cast<unsigned char>(c) == 0xA0;
}

bool IsTrailingMark(char c) {
  return c == '.' || c == ',' || c == ';' || c == ':' || c == '!' || c == '?';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back()))
    text.remove_suffix(1);
  return text;
}

char Folded(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Calls `found` with each tag of the text, in order, until it returns true.
template <typename Found>
bool ForEachTag(std::string_view text, Found found) {
  // For "#a#b" the first tag ends at the second "#", which is then skipped because "a" stands
  // before it, so only "a" is found.
  for (std::size_t i = text.find('#'); i != std::string_view::npos; i = text.find('#', i + 1)) {
    if (i > 0 && !IsBlank(text[i - 1]))
      continue;
    std::size_t end = i + 1;
    while (end < text.size() && !IsBlank(text[end]) && text[end] != '#')
      ++end;
    std::string_view tag = text.substr(i + 1, end - i - 1);
    // "#done." gives "done", and "#!?" shrinks to nothing and is passed over.
    while (!tag.empty() && IsTrailingMark(tag.back()))
      tag.remove_suffix(1);
    if (!tag.empty() && found(tag))
      return true;
    i = end - 1;
  }
  return false;
}

}  // namespace

std::string_view ActivityCategory(std::string_view activity) {
  // Most texts hold no colon at all; the reports ask this of every entry.
  const std::size_t colon = activity.find(':');
  if (colon == std::string_view::npos)
    return {};
  const std::string_view before = activity.substr(0, colon);
  // A line break before the colon means that the colon is not on the first line.
  if (before.find('\n') != std::string_view::npos || before.find('\r') != std::string_view::npos)
    return {};
  if (colon + 1 < activity.size() && !IsBlank(activity[colon + 1]))
    return {};
  return Trimmed(before);
}

TActivityLabels ParseActivityLabels(std::string_view activity) {
  TActivityLabels labels;
  labels.Category = ActivityCategory(activity);
  ForEachTag(activity, [&](std::string_view tag) {
    labels.Tags.push_back(tag);
    return false;
  });
  return labels;
}

bool HasActivityTag(std::string_view activity, std::string_view tag) {
  // An empty tag matches nothing, since ForEachTag passes on none that is empty.
  if (!tag.empty() && tag.front() == '#')
    tag.remove_prefix(1);
  return ForEachTag(activity, [&](std::string_view found) { return SameLabel(found, tag); });
}

bool SameLabel(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Folded(x) == Folded(y); });
}
