// Where an export is written, whatever its kind.
//
// "-" is standard output. A device or FIFO is written directly and never
// replaced (a FIFO nobody reads is refused rather than waited for). A regular
// file, or a missing one, is replaced whole as the store replaces a log: a
// new file of a unique name beside it, synced and renamed over it; a symbolic
// link is followed, so the link stays and the file it names is replaced.
// Where the folder takes no new file but the target is writable, the target
// itself is written. Nothing else is touched.
#pragma once

#include <cstdio>
#include <string>

#include "log/store_result.h"

class TExportTarget {
 public:
  // Looks at the target `path` and opens it unless it is to be replaced;
  // GetError() says why when it can be neither, and then nothing else holds.
  explicit TExportTarget(const std::string& path);
  ~TExportTarget();
  TExportTarget(const TExportTarget&) = delete;
  TExportTarget& operator=(const TExportTarget&) = delete;

  // Whether the target is to be replaced whole; then Replaced() names the
  // file to replace and File() is null.
  bool Replaces() const { return Kind == TKind::Replacing; }
  const std::string& Replaced() const { return Target; }
  // Once replaced, gives the new file the owner of the old one where that
  // was another user (an export run as root); where that fails the new file
  // stays the user's own.
  void KeepOwner() const;

  // The open target when it is written directly.
  std::FILE* File() const { return Out; }
  const TStoreResult& GetError() const { return Error; }

  // Flushes and closes (syncing a file written in place); the result says
  // whether every byte reached the target.
  TStoreResult Commit();
  // Closes without a word; a file written in place is then incomplete.
  void Abandon();
  // `failure` of a write to this target, saying so when the target itself
  // was being written and is now incomplete.
  TStoreResult Explain(TStoreResult failure) const;

 private:
  enum class TKind { Standard, Direct, InPlace, Replacing };

  TStoreResult Failed(int errorNumber);

  std::string Path;    // as the user named it
  std::string Target;  // with symbolic links followed
  TKind Kind = TKind::Replacing;
  // The owner of the file replaced, where it is not the user.
  bool OtherOwner = false;
  unsigned OwnerUser = 0;
  unsigned OwnerGroup = 0;
  std::FILE* Out = nullptr;
  TStoreResult Error;
};
