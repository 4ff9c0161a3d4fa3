// Reads entry records of a log one by one, from a given offset on.
//
// Once a read fails the reader stays failed for the rest of its pass, and
// Error() says why: the end of the file, or a record that is not framed as an
// entry.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "log/log_item.h"
#include "log/store_result.h"

class TLogReader {
 public:
  // Opens `path`, consumes the stream header and moves to `offset`.
  TLogReader(const std::string& path, std::uint32_t offset);
  ~TLogReader();
  TLogReader(const TLogReader&) = delete;
  TLogReader& operator=(const TLogReader&) = delete;

  bool IsOpen() const { return File != nullptr; }

  // The next entry, owned by the caller, or nothing when it cannot be read.
  std::unique_ptr<TLogItem> Read();
  // Reads the next entry into `item`, reusing its storage; false when it
  // cannot be read.
  bool ReadInto(TLogItem& item);
  // The same without a copy: the activity is a view of the reader's buffer,
  // valid until the next read.
  bool ReadView(TEntryView& entry);

  // Offset just past the last record read.
  std::uint32_t Position() const { return Pos; }
  bool Failed() const { return !Error.Ok(); }
  const TStoreResult& GetError() const { return Error; }

  void Close();

 private:
  bool Fill(std::size_t needed);  // makes `needed` bytes available, or fails
  void Fail(TStoreResult::TCode code, std::string detail);

  std::string Path;
  std::FILE* File = nullptr;
  std::vector<unsigned char> Buffer;
  std::size_t Begin = 0;  // first unread byte in Buffer
  std::size_t End = 0;    // one past the last valid byte in Buffer
  std::uint32_t Pos = 0;
  TStoreResult Error;
};
