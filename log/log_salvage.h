// The passes that read every entry of a damaged log that can still be read,
// and what they found wrong with it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "log/log_reader.h"
#include "log/log_store.h"
#include "log/sorted_log_items.h"

// Bytes a salvaging pass skipped, and how many entries it had read before.
struct TDamagedStretch {
  TSkippedBytes Bytes;
  std::uint32_t EntriesBefore = 0;
};

// What a salvaging pass found: the stretches it skipped and how many entries
// it read of those the header counts.
struct TLogDamage {
  std::vector<TDamagedStretch> Skipped;
  std::uint32_t Counted = 0;
  std::uint32_t Found = 0;

  bool Any() const { return !Skipped.empty() || Found != Counted; }
  // "entry 2 of 4 cannot be read, 12 bytes skipped at offset 93; 3 entries
  // read, 4 counted", or nothing for a sound log.
  std::string Describe() const;
};

struct TSalvageResult {
  TStoreResult Status;  // a failure to open or read the file, not damage
  TLogDamage Damage;
  // The damage as a store failure, for callers that report it like any other.
  TStoreResult AsFailure(const std::string& path) const;
};

// Reads the entries of the open log from FirstEntryPos in file order, calling
// `step` with 1, 2, ... and `visit` with each entry read (a view, valid until
// the next). A record that cannot be read is skipped up to the next
// plausible one. Stops after EntryCount entries, at the end of the file, or,
// behind damage, at the parked running activity.
TSalvageResult VisitReadableEntries(
    const TStepCallback& step,
    const std::function<void(const TEntryView& entry, std::uint32_t index)>& visit);

// An entry of its own, with a copy of the view's text.
std::unique_ptr<TLogItem> ItemOf(const TEntryView& entry);

// The same pass, keeping the entries; `end_pos`, when given, receives the
// offset just past the last record read.
TSalvageResult ReadReadableEntries(TSortedLogItems& entries, const TStepCallback& step = {},
                                   std::uint32_t* end_pos = nullptr);
