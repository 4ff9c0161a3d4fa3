// What the passes over all entries of the open log share: the step callback
// that drives the progress window, and the full read of the entry area.
#pragma once

#include <cstdint>
#include <utility>

#include "log/log_options.h"
#include "log/log_reader.h"
#include "log/log_store.h"
#include "log/pass_steps.h"
#include "log/sorted_log_items.h"

// The failure of `reader` at the `entry`-th of `count` entries, named for the user.
TStoreResult DamagedAt(const TLogReader& reader, std::uint32_t entry, std::uint32_t count);

// Reads the EntryCount entries of the open log in file order, calling `step`
// with 1, 2, ... (as TPassSteps hands them on) before each read and `visit(entry, index)` with each
// entry read (a const TEntryView& valid until `visit` returns). Stops at the first entry that
// cannot be read. A template, so that a pass's visit is inlined into its loop.
template <class TVisit>
TStoreResult VisitEntries(const TStepCallback& step, TVisit&& visit) {
  const std::uint32_t count = LogOptions.EntryCount;
  TLogReader reader(LogOptions.FileName, LogOptions.FirstEntryPos);
  if (reader.Failed())
    return reader.GetError();
  TEntryView entry;
  TPassSteps steps(step, count);
  for (std::uint32_t i = 1; i <= count; ++i) {
    steps(i);
    if (!reader.ReadView(entry))
      return DamagedAt(reader, i, count);
    visit(std::as_const(entry), i);
  }
  return TStoreResult::Success();
}

// Room in `entries` for what the entry area of the open log holds.
void ReserveForEntryArea(TSortedLogItems& entries);

// Reads all EntryCount entries of the open log from FirstEntryPos into
// `entries`, calling `step` with 1, 2, ... before each read. Fails, naming
// the first entry that cannot be read, rather than give back part of the
// log. `end_pos`, when given, receives the offset just past the last record.
TStoreResult ReadAllEntries(TSortedLogItems& entries, const TStepCallback& step = {},
                            std::uint32_t* endPos = nullptr);
