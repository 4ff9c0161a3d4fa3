// Writes a new log file front to back through a buffer: its header, entry
// records and raw bytes. Used inside the store.
#pragma once

#include <cstdint>
#include <string>

#include "log/log_item.h"
#include "log/store_result.h"
#include "platform/core/file_calls.h"

class TLogWriter {
 public:
  // Writes into `file` from offset 0 on; failures name `path`.
  TLogWriter(file_calls::TFile& file, std::string path);
  TLogWriter(const TLogWriter&) = delete;
  TLogWriter& operator=(const TLogWriter&) = delete;

  bool WriteBytes(std::string_view bytes);
  // Writes one entry record. The caller has checked the text's length.
  bool Write(const TEntryView& entry);

  // Offset of the next byte written.
  std::uint64_t Position() const { return Written + Pending.size(); }

  // Writes what the buffer still holds; the result says whether every write
  // reached the file.
  TStoreResult Finish();
  const TStoreResult& GetError() const { return Error; }
  // Stops the writer with a failure found outside it, such as a failed read
  // of what it was to write; the first failure stays.
  void Fail(TStoreResult failure) {
    if (Error.Ok())
      Error = std::move(failure);
  }

 private:
  bool Flush();

  file_calls::TFile& File;
  std::string Path;
  std::string Pending;        // bytes not yet handed to the file
  std::uint64_t Written = 0;  // bytes handed to the file
  TStoreResult Error;
};

// Appends the bytes of one entry record to `out`.
void EncodeEntryRecord(std::string& out, const TEntryView& entry);
