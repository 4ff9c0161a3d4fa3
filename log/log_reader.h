// Reads entry records of a log one by one, from a given offset on.
//
// Strict by default: once a read fails the reader stays failed for the rest
// of its pass, and Error() says why: the end of the file, or a record that is
// not framed as an entry. A salvaging reader instead skips a record it cannot
// decode up to the next record that decodes and is plausible, and keeps a
// note of every stretch of bytes it skipped.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "log/byte_coding.h"
#include "log/log_format.h"
#include "log/log_item.h"
#include "log/store_result.h"

// Bytes a salvaging reader passed over: where they start and how many.
struct TSkippedBytes {
  std::uint32_t Offset = 0;
  std::uint32_t Length = 0;
  friend bool operator==(const TSkippedBytes&, const TSkippedBytes&) = default;
};

class TLogReader {
 public:
  // Opens `path`, consumes the stream header and moves to `offset`.
  TLogReader(const std::string& path, std::uint32_t offset);
  ~TLogReader();
  TLogReader(const TLogReader&) = delete;
  TLogReader& operator=(const TLogReader&) = delete;

  bool IsOpen() const { return File != nullptr; }

  // From now on damaged records are skipped rather than failing the pass.
  // Reading ends, without a failure, at the end of the file, or, once bytes
  // were skipped, at a record that starts at `end`.
  void Salvage(std::uint32_t end = UINT32_MAX);

  // The next entry, owned by the caller, or nothing when it cannot be read.
  std::unique_ptr<TLogItem> Read();
  // Reads the next entry into `item`, reusing its storage; false when it
  // cannot be read (strict) or when the end is reached (salvaging).
  bool ReadInto(TLogItem& item);
  // The same without a copy: the activity is a view of the reader's buffer,
  // valid until the next read.
  bool ReadView(TEntryView& entry) {
    // A sound record wholly in the buffer, as nearly all are, is read here,
    // inline in each pass's loop.
    std::size_t size = 0;
    if (End - Begin >= kLongestRecord && Error.Ok() &&
        (SkippedBytes.empty() || Pos != SalvageEnd) && IsSoundRecord(Buffer.data() + Begin, size)) {
      ViewRecord(entry, size);
      Consume(size);
      return true;
    }
    return ReadViewSlowly(entry);
  }

  // Offset just past the last record read.
  std::uint32_t Position() const { return Pos; }
  bool Failed() const { return !Error.Ok(); }
  const TStoreResult& GetError() const { return Error; }
  // What a salvaging reader skipped so far, in file order.
  const std::vector<TSkippedBytes>& Skipped() const { return SkippedBytes; }

  void Close();

 private:
  enum class TDecode { Ok, Ends, EndsInside, Missing, Unreadable };

  static constexpr std::size_t kLongestRecord = log_format::RecordSize(TLogItem::kMaxStoredText);
  static_assert([] {
    constexpr std::string_view name = TLogItem::kClassName;
    const unsigned char* start = log_format::kRecordStart;
    if (sizeof log_format::kRecordStart != 3 + name.size() || start[2] != name.size())
      return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
      if (start[3 + i] != static_cast<unsigned char>(name[i]))
        return false;
    }
    return true;
  }());

  // Whether the kLongestRecord bytes or more at `p` begin with a framed
  // record; `size` receives its length. The class version is not checked.
  static bool IsSoundRecord(const unsigned char* p, std::size_t& size) {
    if (std::memcmp(p, log_format::kRecordStart, sizeof log_format::kRecordStart) != 0)
      return false;
    const unsigned char lengthByte = p[log_format::kRecordPrefixSize];
    size = log_format::RecordSizeFor(lengthByte);
    return p[size - 1] == log_format::kObjectEnd;
  }

  bool ReadViewSlowly(TEntryView& entry);

  bool Fill(std::size_t needed);  // makes `needed` bytes available, or fails
  void Fail(TStoreResult::TCode code, std::string detail);
  // Decodes the record at Begin into `entry` (when given) without consuming
  // it; `size` receives its length.
  TDecode Decode(TEntryView* entry, std::size_t& size);
  // The record of `size` bytes at Begin, framed already, as a view.
  void ViewRecord(TEntryView& entry, std::size_t size) const {
    const unsigned char* p = Buffer.data() + Begin;
    entry.Date = TLogDate(byte_coding::GetUint32(p + 15));
    entry.StartTime = TLogTime(byte_coding::GetUint32(p + 19));
    entry.StopTime = TLogTime(byte_coding::GetUint32(p + 23));
    entry.Activity =
        std::string_view(reinterpret_cast<const char*>(p) + log_format::kRecordPrefixSize + 1,
                         size - log_format::RecordSize(0));
  }
  // Whether the record at Begin could be one the store wrote, and what
  // follows it decodes too or the end is reached.
  bool Plausible();
  // Moves past damaged bytes to the next plausible record; false when the end
  // is reached first.
  bool SkipDamage();
  void Consume(std::size_t n) {
    Begin += n;
    Pos += static_cast<std::uint32_t>(n);
  }

  std::string Path;
  std::FILE* File = nullptr;
  std::vector<unsigned char> Buffer;
  std::size_t Begin = 0;  // first unread byte in Buffer
  std::size_t End = 0;    // one past the last valid byte in Buffer
  std::uint32_t Pos = 0;
  TStoreResult Error;
  bool Salvaging = false;
  std::uint32_t SalvageEnd = UINT32_MAX;
  std::vector<TSkippedBytes> SkippedBytes;
};
