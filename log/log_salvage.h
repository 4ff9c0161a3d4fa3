// The passes that read every entry of a damaged log that can still be read,
// and what they found wrong with it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "log/log_options.h"
#include "log/log_reader.h"
#include "log/log_store.h"
#include "log/pass_steps.h"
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
// `step` with 1, 2, ... and `visit(entry, index)` with each entry read (a
// const TEntryView&, valid until the next). A record that cannot be read is
// skipped up to the next plausible one. Stops after EntryCount entries, at
// the end of the file, or, behind damage, at the parked running activity.
// `endPos`, when given, receives the offset just past the last record read.
// A template, so that a pass's visit is inlined into its loop.
template <class TVisit>
TSalvageResult VisitReadableEntries(const TStepCallback& step, TVisit&& visit,
                                    std::uint32_t* endPos = nullptr) {
  TSalvageResult result;
  result.Damage.Counted = LogOptions.EntryCount;
  TLogReader reader(LogOptions.FileName, LogOptions.FirstEntryPos);
  if (reader.Failed()) {
    result.Status = reader.GetError();
    return result;
  }
  reader.Salvage(LogOptions.Running == 1 ? LogOptions.RunningEntryPos : UINT32_MAX);
  TEntryView entry;
  std::uint32_t found = 0;
  std::size_t skipped = 0;
  TPassSteps steps(step, LogOptions.EntryCount);
  while (found < LogOptions.EntryCount) {
    steps(found + 1);
    const bool read = reader.ReadView(entry);
    if (reader.Skipped().size() > skipped) {
      result.Damage.Skipped.push_back({reader.Skipped().back(), found});
      skipped = reader.Skipped().size();
    }
    if (!read)
      break;
    ++found;
    visit(std::as_const(entry), found);
  }
  result.Status = reader.GetError();
  result.Damage.Found = found;
  if (endPos)
    *endPos = reader.Position();
  return result;
}

// The same pass, keeping the entries; `endPos`, when given, receives the
// offset just past the last record read.
TSalvageResult ReadReadableEntries(TSortedLogItems& entries, const TStepCallback& step = {},
                                   std::uint32_t* endPos = nullptr);
