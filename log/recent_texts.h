// The activity texts a log holds, most recent first, for completing what the
// user types: each distinct text once, and each category once.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "log/log_store.h"

struct TRecentTexts {
  std::vector<std::string> Texts;       // code page 1252, most recent first
  std::vector<std::string> Categories;  // without the colon, most recent first
};

struct TRecentTextsResult {
  TStoreResult Status;
  TRecentTexts Recent;  // only what was read before a failure
};

// "Recent" is the entries' order (date, then start time; the later stored of
// two equal ones). At most `limit` of each are kept; memory stays within a few
// times `limit` texts whatever the size of the log.
TRecentTextsResult ReadRecentTexts(std::size_t limit);
