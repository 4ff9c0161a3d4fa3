// The JSON kind of export, for scripts: an array with one object per entry
// of the open log, in file order, in UTF-8:
//   {"entry": 1, "start": "2026-03-02T09:00:00+01:00",
//    "end": "2026-03-02T10:30:00+01:00", "minutes": 90, "text": "..."}
// Start and end are local times with their offset from UTC.
#pragma once

#include <string>
#include <string_view>

#include "log/log_store.h"

class TTextStream;

// A JSON string of UTF-8 text, quotes included.
std::string JsonQuotedText(std::string_view utf8);

// `step` is called with 1 to N.
TStoreResult WriteJsonExport(TTextStream& out, const TStepCallback& step = {});
