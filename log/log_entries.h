// Entries held side by side: one buffer of their fixed fields and one of
// their texts, in the order the owner gives them. A million entries take
// less memory than their file, and sorting them moves 16 bytes per entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "log/entry_text.h"

class TLogEntries {
 public:
  std::size_t Count() const { return Fields.size(); }
  bool IsEmpty() const { return Fields.empty(); }

  // A view of the entry at `index`, valid until the entries change.
  TEntryView operator[](std::size_t index) const;

  void Append(const TEntryView& entry) { Insert(Fields.size(), entry); }
  void Insert(std::size_t index, const TEntryView& entry);
  void Erase(std::size_t index);

  // Room for `count` entries more, holding `text_bytes` bytes of text more
  // (two bytes of length with each).
  void ReserveMore(std::size_t count, std::size_t textBytes);
  // Drops the entries from `count` on.
  void Truncate(std::size_t count);

  // Puts the entries from `first` on in date and start-time order, equal
  // ones in the order they arrived, and merges them with those before
  // `first`, which must be in that order already and go first among equals.
  // Costs about one comparison per entry for entries that are mostly in
  // order.
  void SortFrom(std::size_t first);

  // For entries in order: the place of `entry` if it arrived now, after
  // every entry that does not sort after it.
  std::size_t PlaceFor(const TEntryView& entry) const;

 private:
  struct TFields {
    std::uint32_t Date;
    std::uint32_t Start;
    std::uint32_t Stop;
    // Offset of the text in Texts: its length in two bytes, then its bytes.
    // Texts are only ever added at the end, so this also orders by arrival.
    std::uint32_t Text;
  };
  static std::uint64_t Key(const TFields& f) { return std::uint64_t{f.Date} << 32 | f.Start; }
  static bool Before(const TFields& a, const TFields& b) {
    return Key(a) < Key(b) || (Key(a) == Key(b) && a.Text < b.Text);
  }
  static constexpr std::size_t kLengthBytes = 2;
  std::size_t TextLength(std::uint32_t at) const;
  // Rewrites Texts without the texts of erased entries, keeping their order.
  void DropErasedTexts();

  std::vector<TFields> Fields;
  std::string Texts;
  std::size_t ErasedTextBytes = 0;
};
