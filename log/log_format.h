// Byte layout of a log file (docs/log-format.md gives it in full, with a
// worked example). All integers are little-endian; a string is a
// length byte and that many bytes (255 marks a missing string).
//
//   0  ':' and the stream version 256      5  "KESTRAVO2" and a NUL
//  15  entry count                        19  project name, then owner
//      field and record delimiter bytes, four export switches (4 bytes each)
//      list options ShowHeaders, ShowDuration, DeleteConfirm (4 bytes each)
//      running flag (4), end of the entry area (4; 0 in a log never changed)
//      entry records, then the parked running activity
//
// Entry record: tag 2, '[', class name length 8, "TLogItem", class version
// (4), date (4), start (4), stop (4), activity string, ']'.
#pragma once

#include <cstdint>
#include <string_view>

namespace log_format {

inline constexpr unsigned char kStreamHeader[5] = {':', 0x00, 0x01, 0x00, 0x00};
inline constexpr std::size_t kStreamHeaderSize = sizeof(kStreamHeader);
inline constexpr std::string_view kFileId = std::string_view("KESTRAVO2\0", 10);
inline constexpr std::uint32_t kCountPos = 15;
inline constexpr unsigned char kMissingString = 255;

inline constexpr unsigned char kTagNull = 0;
inline constexpr unsigned char kTagReference = 1;
inline constexpr unsigned char kTagObject = 2;
inline constexpr char kObjectBegin = '[';
inline constexpr char kObjectEnd = ']';

// The bytes every entry record begins with: tag, '[' and the class name with
// its length.
inline constexpr unsigned char kRecordStart[] = {kTagObject, kObjectBegin, 8,   'T', 'L', 'o',
                                                 'g',        'I',          't', 'e', 'm'};

// Bytes of a record before its activity string: tag, '[', name length, name,
// version, date, start, stop.
inline constexpr std::size_t kRecordPrefixSize = 1 + 1 + 1 + 8 + 4 + 4 + 4 + 4;
// A record with an activity text of T bytes takes 29 + T bytes.
inline constexpr std::size_t RecordSize(std::size_t textLength) {
  return kRecordPrefixSize + 1 + textLength + 1;
}
// The size of the record whose activity string has that length byte.
inline constexpr std::size_t RecordSizeFor(unsigned char lengthByte) {
  return RecordSize(lengthByte == kMissingString ? 0 : lengthByte);
}

}  // namespace log_format
