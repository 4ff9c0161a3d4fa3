#include "log/log_entries.h"

#include <algorithm>
#include <numeric>

TEntryView TLogEntries::operator[](std::size_t index) const {
  const TFields& f = Fields[index];
  return {TLogDate(f.Date), TLogTime(f.Start), TLogTime(f.Stop),
          std::string_view(Texts.data() + f.Text + kLengthBytes, TextLength(f.Text))};
}

std::size_t TLogEntries::TextLength(std::uint32_t at) const {
  return static_cast<unsigned char>(Texts[at]) |
         static_cast<std::size_t>(static_cast<unsigned char>(Texts[at + 1])) << 8;
}

void TLogEntries::Insert(std::size_t index, const TEntryView& entry) {
  // The store refuses texts of more than 254 bytes, so the cut of a longer
  // one never reaches a file.
  const std::string_view text = entry.Activity.substr(0, 0xFFFF);
  if (ErasedTextBytes > Texts.size() / 2 && ErasedTextBytes > (1u << 16))
    DropErasedTexts();
  const TFields f{entry.Date.Value(), entry.StartTime.Value(), entry.StopTime.Value(),
                  static_cast<std::uint32_t>(Texts.size())};
  Texts.push_back(static_cast<char>(text.size() & 0xFF));
  Texts.push_back(static_cast<char>(text.size() >> 8));
  Texts.append(text);
  Fields.insert(Fields.begin() + static_cast<std::ptrdiff_t>(index), f);
}

void TLogEntries::Erase(std::size_t index) {
  const TFields& f = Fields[index];
  ErasedTextBytes += kLengthBytes + TextLength(f.Text);
  Fields.erase(Fields.begin() + static_cast<std::ptrdiff_t>(index));
}

void TLogEntries::ReserveMore(std::size_t count, std::size_t textBytes) {
  Fields.reserve(Fields.size() + count);
  Texts.reserve(Texts.size() + textBytes);
}

void TLogEntries::Truncate(std::size_t count) {
  while (Fields.size() > count)
    Erase(Fields.size() - 1);
}

void TLogEntries::DropErasedTexts() {
  // In the order of the old offsets, so that they still order by arrival.
  std::vector<std::uint32_t> order(Fields.size());
  std::iota(order.begin(), order.end(), 0u);
  std::sort(order.begin(), order.end(),
            [this](std::uint32_t a, std::uint32_t b) { return Fields[a].Text < Fields[b].Text; });
  std::string kept;
  kept.reserve(Texts.size() - ErasedTextBytes);
  for (const std::uint32_t i : order) {
    const std::uint32_t at = Fields[i].Text;
    Fields[i].Text = static_cast<std::uint32_t>(kept.size());
    kept.append(Texts, at, kLengthBytes + TextLength(at));
  }
  Texts = std::move(kept);
  ErasedTextBytes = 0;
}

void TLogEntries::SortFrom(std::size_t first) {
  // Entries that stand before a smaller one are taken out with it, so that
  // those kept are in order; the few taken out are sorted apart and merged
  // back from the end. Keys are unique with the text offset, so any sort
  // gives the stable order.
  std::vector<TFields> strays;
  std::size_t kept = first;
  for (std::size_t i = first; i < Fields.size(); ++i) {
    if (kept == first || !Before(Fields[i], Fields[kept - 1])) {
      Fields[kept++] = Fields[i];
    } else {
      strays.push_back(Fields[--kept]);
      strays.push_back(Fields[i]);
    }
  }
  std::sort(strays.begin(), strays.end(), Before);
  std::size_t out = Fields.size();
  std::size_t from = kept;
  for (std::size_t s = strays.size(); s > 0;) {
    if (from > first && Before(strays[s - 1], Fields[from - 1]))
      Fields[--out] = Fields[--from];
    else
      Fields[--out] = strays[--s];
  }
  // Those before `first` go first among equals.
  const auto byKey = [](const TFields& a, const TFields& b) { return Key(a) < Key(b); };
  std::inplace_merge(Fields.begin(), Fields.begin() + static_cast<std::ptrdiff_t>(first),
                     Fields.end(), byKey);
}

std::size_t TLogEntries::PlaceFor(const TEntryView& entry) const {
  const std::uint64_t key = std::uint64_t{entry.Date.Value()} << 32 | entry.StartTime.Value();
  // Searched from the end, where entries in order find their place at once.
  std::size_t place = Fields.size();
  for (int steps = 0; place > 0 && key < Key(Fields[place - 1]); ++steps) {
    --place;
    if (steps == 16) {
      place = static_cast<std::size_t>(
          std::upper_bound(Fields.begin(), Fields.begin() + static_cast<std::ptrdiff_t>(place), key,
                           [](std::uint64_t k, const TFields& f) { return k < Key(f); }) -
          Fields.begin());
      break;
    }
  }
  return place;
}
