// Where an export is written, whatever its kind.
//
// "-" is standard output. A device or FIFO is written directly and never
// replaced (a FIFO nobody reads is refused rather than waited for). A regular
// file, or a missing one, gets a new file of a unique name in its folder that
// replaces it only once complete and synced; a symbolic link is followed, so
// the link stays and the file it names is replaced. Where the folder takes no
// new file but the target is writable, the target itself is written. Nothing
// else is touched.
#pragma once

#include <cstdio>
#include <string>

#include "log/store_result.h"

class TExportTarget {
 public:
  // Opens the target `path`; GetError() says why when File() is null.
  explicit TExportTarget(const std::string& path);
  // Without Commit, a new file is removed and the target left as it was.
  ~TExportTarget();
  TExportTarget(const TExportTarget&) = delete;
  TExportTarget& operator=(const TExportTarget&) = delete;

  std::FILE* File() const { return Out; }
  const TStoreResult& GetError() const { return Error; }

  // Flushes, syncs and closes, then moves a new file into place; the result
  // says whether every byte reached the target.
  TStoreResult Commit();
  // Closes and drops what was written, where that can be done.
  void Abandon();
  // `failure` of a write to this target, saying so when the target itself
  // was being written and is now incomplete.
  TStoreResult Explain(TStoreResult failure) const;

 private:
  enum class TKind { Standard, Direct, InPlace, Replacing };

  TStoreResult Failed(int error_number);

  std::string Path;    // as the user named it
  std::string Target;  // with symbolic links followed
  std::string Temporary;
  TKind Kind = TKind::Direct;
  std::FILE* Out = nullptr;
  TStoreResult Error;
};
