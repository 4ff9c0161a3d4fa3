/*
 * Turns the header of a log into TLogOptions and back into bytes. Parse walks the fields in file
 * order with a bounds-checked cursor and records the offsets that depend on the lengths of the two
 * names. Encode builds a header from nothing, while Rewritten patches one already read, using the
 * offsets Parse recorded. A change to the order or width of a field must be made in all three.
 */
#include "log/log_header.h"

#include <cstring>

#include "log/byte_coding.h"
#include "log/log_format.h"

namespace log_header {

namespace {

// A header read from the front of a file, with bounds checks.
class TCursor {
 public:
  TCursor(const unsigned char* data, std::size_t size) : Data(data), Size(size) {}

  bool Uint32(std::uint32_t& value) {
    // Pos never passes Size, so the subtraction cannot wrap. Comparing what is left, instead of
    // Pos + 4, also cannot overflow.
    if (Size - Pos < 4)
      return false;
    value = byte_coding::GetUint32(Data + Pos);
    Pos += 4;
    return true;
  }
  bool Int32(std::int32_t& value) {
    std::uint32_t raw;
    if (!Uint32(raw))
      return false;
    value = static_cast<std::int32_t>(raw);
    return true;
  }
  bool Char(char& value) {
    if (Pos >= Size)
      return false;
    value = static_cast<char>(Data[Pos++]);
    return true;
  }
  bool String(std::string& value) {
    if (Pos >= Size)
      return false;
    const unsigned char length = Data[Pos++];
    // A missing string takes only its length byte and reads as empty, so the caller cannot tell it
    // from a string of length 0.
    if (length == log_format::kMissingString) {
      value.clear();
      return true;
    }
    if (Size - Pos < length)
      return false;
    value.assign(reinterpret_cast<const char*>(Data + Pos), length);
    Pos += length;
    return true;
  }
  bool Skip(std::size_t n) {
    if (Size - Pos < n)
      return false;
    Pos += n;
    return true;
  }
  std::uint32_t Position() const { return static_cast<std::uint32_t>(Pos); }

 private:
  const unsigned char* Data;
  std::size_t Size;
  std::size_t Pos = 0;
};

}  // namespace

TStoreResult Parse(const unsigned char* data, std::size_t size, const std::string& path,
                   TLogOptions& header) {
  using TCode = TStoreResult::TCode;
  const std::size_t idEnd = log_format::kStreamHeaderSize + log_format::kFileId.size();
  // With fewer than 15 bytes the identification cannot be compared. The Skip below then fails, and
  // the file is reported as cut short, not as something other than a log.
  if (size >= idEnd && std::memcmp(data + log_format::kStreamHeaderSize, log_format::kFileId.data(),
                                   log_format::kFileId.size()) != 0) {
    return TStoreResult::Failure(TCode::NotALog, path, "its identification string differs");
  }
  // Fields are read into a copy: the run-time fields carry over, and a failure leaves the caller's
  // header untouched.
  TLogOptions read = header;
  TCursor in(data, size);
  bool ok = in.Skip(log_format::kCountPos);
  read.CountPos = in.Position();
  ok = ok && in.Uint32(read.EntryCount) && in.String(read.ProjectName) &&
       in.String(read.ProjectOwner) && in.Char(read.FieldDelimiter) &&
       in.Char(read.RecordDelimiter) && in.Int32(read.RemoveReturns) &&
       in.Int32(read.FieldHeaders) && in.Int32(read.IncludeDuration) &&
       in.Int32(read.IncludeTotalDuration);
  // With the names "Abc" and "Me", the strings take offsets 19 to 25, the delimiters 26 and 27 and
  // the switches 28 to 43. ListOptionsPos is then 44, RunningFlagPos 56 and FirstEntryPos 64.
  read.ListOptionsPos = in.Position();
  ok = ok && in.Int32(read.ShowHeaders) && in.Int32(read.ShowDuration) &&
       in.Int32(read.DeleteConfirm);
  read.RunningFlagPos = in.Position();
  ok = ok && in.Int32(read.Running) && in.Uint32(read.RunningEntryPos);
  read.FirstEntryPos = in.Position();
  if (!ok)
    return TStoreResult::Failure(TCode::ReadFailed, path, "the header is cut short");
  header = std::move(read);
  return TStoreResult::Success();
}

std::string Encode(const TLogOptions& header, std::uint32_t entryCount, std::uint32_t entriesEnd) {
  std::string out(reinterpret_cast<const char*>(log_format::kStreamHeader),
                  log_format::kStreamHeaderSize);
  out.append(log_format::kFileId);
  byte_coding::PutUint32(out, entryCount);
  byte_coding::PutString(out, header.ProjectName);
  byte_coding::PutString(out, header.ProjectOwner);
  out.push_back(header.FieldDelimiter);
  out.push_back(header.RecordDelimiter);
  // The order of this list is the order in the file, and must match the reads in Parse.
  for (const std::int32_t value :
       {header.RemoveReturns, header.FieldHeaders, header.IncludeDuration,
        header.IncludeTotalDuration, header.ShowHeaders, header.ShowDuration, header.DeleteConfirm,
        header.Running}) {
    byte_coding::PutUint32(out, static_cast<std::uint32_t>(value));
  }
  byte_coding::PutUint32(out, entriesEnd);
  return out;
}

}  // namespace log_header

namespace log_header {

namespace {

// Four bytes replace four, so no later offset moves. All four must already lie within `raw`.
void PutAt(std::string& raw, std::size_t offset, std::uint32_t value) {
  std::string bytes;
  byte_coding::PutUint32(bytes, value);
  raw.replace(offset, 4, bytes);
}

}  // namespace

// `at` must come from parsing these same bytes, while `values` may be other options. Its names and
// offsets are not used.
std::string Rewritten(std::string raw, const TLogOptions& at, const TLogOptions& values,
                      std::uint32_t entryCount, std::uint32_t entriesEnd) {
  PutAt(raw, at.CountPos, entryCount);
  // The two delimiters and four switches stand just before the list options.
  std::size_t pos = at.ListOptionsPos - 18;
  raw[pos++] = values.FieldDelimiter;
  raw[pos++] = values.RecordDelimiter;
  for (const std::int32_t value : {values.RemoveReturns, values.FieldHeaders,
                                   values.IncludeDuration, values.IncludeTotalDuration,
                                   values.ShowHeaders, values.ShowDuration, values.DeleteConfirm}) {
    PutAt(raw, pos, static_cast<std::uint32_t>(value));
    pos += 4;
  }
  PutAt(raw, at.RunningFlagPos, static_cast<std::uint32_t>(values.Running));
  // The end of the entries follows the four-byte running flag directly.
  PutAt(raw, at.RunningFlagPos + 4, entriesEnd);
  return raw;
}

}  // namespace log_header
