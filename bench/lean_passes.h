// A lean reference for every pass over a log: what a short program does to
// read the same file and write the same bytes, with no layers, checks or
// progress. The benchmarks give each of Kestravo's passes as a ratio to these.
#pragma once

#include <cstdio>
#include <string>

namespace lean {

// Each reads the log at `path` and writes what the tool's command of the same
// name writes to `out`; false when the file cannot be read or written.
bool Check(const std::string& path, std::FILE* out);
bool Info(const std::string& path, std::FILE* out);
bool List(const std::string& path, bool duration, std::FILE* out);
// With the export switches stored in the log.
bool Export(const std::string& path, std::FILE* out);
// The same into the file `outPath`, written as the tool writes it: into a
// new file beside it, synced, renamed over it, and the folder synced.
bool ExportDurably(const std::string& path, const std::string& outPath);
// Writes the entries in date and start-time order to a new file beside the
// log, synced when asked, and renames it over the log.
bool Sort(const std::string& path, bool sync);

// Appends one entry of `text` (at most 254 bytes) after the entries: the
// record synced, then the count and the end of the entries, synced.
bool Append(const std::string& path, const std::string& text);

}  // namespace lean
