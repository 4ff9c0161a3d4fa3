/*
 * Splits the typed words into tags and a category once, then tests entries with the label
 * functions, so case is ignored for A to Z.
 */
#include "log/entry_filter.h"

#include <algorithm>

#include "log/activity_labels.h"

TEntryFilter::TEntryFilter(std::string_view typed) {
  std::string category;
  std::size_t i = 0;
  while (i < typed.size()) {
    const std::size_t end = std::min(typed.find(' ', i), typed.size());
    const std::string_view word = typed.substr(i, end - i);
    // A lone "#" names no tag and joins the category, whose words are put together with single
    // spaces.
    if (word.size() > 1 && word.front() == '#') {
      Tags.emplace_back(word.substr(1));
    } else if (!word.empty()) {
      if (!category.empty())
        category += ' ';
      category += word;
    }
    i = end + 1;
  }
  Category = std::move(category);
}

bool TEntryFilter::Matches(std::string_view activity) const {
  if (!Category.empty() && !SameLabel(ActivityCategory(activity), Category))
    return false;
  // With no tags this accepts every entry.
  return std::all_of(Tags.begin(), Tags.end(),
                     [&](const std::string& tag) { return HasActivityTag(activity, tag); });
}
