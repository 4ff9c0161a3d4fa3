// What the passes over all entries of the open log share: the step callback
// that drives the progress window, and the full read of the entry area.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "log/log_store.h"
#include "log/sorted_log_items.h"

// Reads all EntryCount entries of the open log from FirstEntryPos, calling
// `step` with 1, 2, ... before each read. Fails, naming the first entry that
// cannot be read, rather than give back part of the log. `end_pos`, when
// given, receives the offset just past the last record.
class TLogReader;

// The failure of `reader` at the `entry`-th of `count` entries, named for the user.
TStoreResult DamagedAt(const TLogReader& reader, std::uint32_t entry, std::uint32_t count);

// Reads the EntryCount entries of the open log in file order, calling `step`
// with 1, 2, ... before each read and `visit` with each entry read (a view
// valid until `visit` returns). Stops at the first entry that cannot be read.
TStoreResult VisitEntries(
    const TStepCallback& step,
    const std::function<void(const TEntryView& entry, std::uint32_t index)>& visit);

TStoreResult ReadAllEntries(TSortedLogItems& entries, const TStepCallback& step = {},
                            std::uint32_t* end_pos = nullptr);
