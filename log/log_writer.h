// Writes entry records into a log at an offset, without cutting the file.
// Used inside the store.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "log/log_item.h"
#include "log/store_result.h"

class TLogWriter {
 public:
  // Opens `path` for writing; the file must exist.
  explicit TLogWriter(const std::string& path);
  ~TLogWriter();
  TLogWriter(const TLogWriter&) = delete;
  TLogWriter& operator=(const TLogWriter&) = delete;

  bool IsOpen() const { return File != nullptr; }

  bool Seek(std::uint32_t offset);
  // Writes raw bytes at the current offset.
  bool WriteBytes(std::string_view bytes);
  // Writes one entry record. The caller has checked the text's length.
  bool Write(const TLogItem& item);

  std::uint32_t Position() const { return Pos; }

  // Flushes and closes; the result says whether every write reached the file.
  TStoreResult Close();
  const TStoreResult& GetError() const { return Error; }

 private:
  bool Flush();
  void Fail(int error_number);

  std::string Path;
  std::FILE* File = nullptr;
  std::string Pending;  // bytes not yet handed to the file
  std::uint32_t Pos = 0;
  TStoreResult Error;
};

// Appends the bytes of one entry record to `out`.
void EncodeEntryRecord(std::string& out, const TLogItem& item);
