// A filter of entries by category and tags, as typed in a filter box:
// "Client A #design #urgent" keeps the entries of category "Client A" that
// carry both tags; "#design" keeps every entry carrying it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class TEntryFilter {
 public:
  TEntryFilter() = default;
  // Words that begin with "#" are tags; the rest, blanks at its ends left
  // out, is the category. Code page 1252.
  explicit TEntryFilter(std::string_view typed);

  // A filter that keeps every entry.
  bool IsEmpty() const { return Category.empty() && Tags.empty(); }
  bool Matches(std::string_view activity) const;

  const std::string& GetCategory() const { return Category; }
  const std::vector<std::string>& GetTags() const { return Tags; }

 private:
  std::string Category;
  std::vector<std::string> Tags;  // without "#"
};
