// A whole text written to a file that appears only once it is complete.
#pragma once

#include <string>
#include <string_view>

#include "log/store_result.h"

// Writes `text` beside `path` under a name no other file has, then moves it
// over `path`. A failure leaves no partial file and `path` as it was.
TStoreResult WriteWholeFile(const std::string& path, std::string_view text);
