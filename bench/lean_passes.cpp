/*
 * Works directly on the bytes of a log file, as the yardstick that the benchmarks time the store
 * against. Open reads the header and leaves the reader at the first record, and Next then yields
 * one framed record per call; Check, Info, List and Export loop over the counted entries this way.
 * The text helpers write at a pointer and return the position after it, so calls can be chained
 * into a TOut buffer. Sort reorders whole records, and Append writes a record and then the header
 * fields that count it.
 */
#include "bench/lean_passes.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <string_view>
#include <vector>

namespace lean {
namespace {

// Little-endian and read byte by byte, so p needs no alignment. The top byte is widened to
// unsigned first, because shifting it as an int could reach the sign bit.
std::uint32_t U32(const unsigned char* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// The file in 1 MB pieces; a record never spans the end of what is held.
struct TIn {
  std::FILE* F = nullptr;
  std::vector<unsigned char> B = std::vector<unsigned char>(1 << 20);
  std::size_t At = 0, End = 0;
  // Moves the unread rest to the front before reading more, which makes earlier pointers into B
  // stale. False means fewer than n bytes are left; n must not exceed the buffer.
  bool Need(std::size_t n) {
    if (End - At >= n)
      return true;
    std::memmove(B.data(), B.data() + At, End - At);
    End -= At, At = 0;
    End += std::fread(B.data() + End, 1, B.size() - End, F);
    return End >= n;
  }
};

struct TLog {
  TIn In;
  std::uint32_t Count = 0, First = 0;
  std::string Name, Owner;
  char Fd = 0, Rd = 0;
  std::uint32_t Sw[4] = {};  // remove returns, headers, duration, total
  bool Open(const std::string& path) {
    if (!(In.F = std::fopen(path.c_str(), "rb")))
      return false;
    In.Need(600);  // the longest header
    if (In.End < 60)
      return false;
    const unsigned char* p = In.B.data();
    Count = U32(p + 15);
    std::size_t at = 19;
    for (std::string* s : {&Name, &Owner}) {
      const unsigned n = p[at] == 255 ? 0 : p[at];
      s->assign(reinterpret_cast<const char*>(p + at + 1), n);
      at += 1 + n;
    }
    Fd = static_cast<char>(p[at]), Rd = static_cast<char>(p[at + 1]);
    for (int i = 0; i < 4; ++i)
      Sw[i] = U32(p + at + 2 + 4 * i);
    // After the two delimiters and four switches come 20 more bytes, the last four holding the end
    // of the entries. Names of 5 and 8 bytes give at = 19 + 6 + 9 = 34 and First = 72.
    In.At = First = static_cast<std::uint32_t>(at + 2 + 16 + 12 + 8);
    return true;
  }
  ~TLog() {
    if (In.F)
      std::fclose(In.F);
  }
  // The next record: date, start, stop and its text; null at one that is
  // not framed as an entry (tag, class name, closing bracket).
  const unsigned char* Next(std::size_t& size) {
    // The length byte is at offset 27, and the size is 29 plus that length: a text of 10 bytes
    // gives 39. A length of 255 counts as 0.
    if (!In.Need(28) || std::memcmp(In.B.data() + In.At, "\2[\10TLogItem", 11) != 0 ||
        !In.Need(size = 29 + (In.B[In.At + 27] % 255)) || In.B[In.At + size - 1] != ']')
      return nullptr;
    // Points into the buffer, so it holds only until the next call to Next.
    const unsigned char* p = In.B.data() + In.At;
    In.At += size;
    return p;
  }
};

// Local hour and minute from an offset found once per UTC day.
struct TClock {
  std::int64_t Day = -1, Offset = 0;
  bool Even = false;
  static std::int64_t OffsetAt(std::int64_t t) {
    std::time_t tt = t;
    std::tm l;
    localtime_r(&tt, &l);
    return l.tm_gmtoff;
  }
  std::int64_t Last = 0;                // the offset of the last instant asked
  int Minutes(std::uint32_t logtime) {  // minutes since local midnight
    // Stored times count seconds from the start of 1901, which is 25202 days of 86400 seconds
    // before 1970.
    const std::int64_t t = static_cast<std::int64_t>(logtime) - 2177452800;
    // Rounds down for times before 1970 too: t = -1 gives day -1, where plain division would give
    // 0.
    const std::int64_t day = t >= 0 ? t / 86400 : -((-t + 86399) / 86400);
    if (day != Day) {
      Day = day, Offset = OffsetAt(day * 86400);
      // With the same offset at both ends of the day, one lookup serves all its instants;
      // otherwise the clocks change within it and each instant is looked up.
      Even = Offset == OffsetAt(day * 86400 + 86399);
    }
    const std::int64_t local = t + (Last = Even ? Offset : OffsetAt(t));
    return static_cast<int>(((local % 86400) + 86400) % 86400 / 60);
  }
};

char* Two(char* o, int v) {
  o[0] = static_cast<char>('0' + v / 10), o[1] = static_cast<char>('0' + v % 10);
  return o + 2;
}
// Julian day number to day/month/year. The year is taken to begin in March, so m is 11 for
// February, and m / 10 carries January and February into the next year: 2460000 gives e = 360, m =
// 11 and 24/02/2023.
char* Date(char* o, std::uint32_t jdn) {
  const long long a = jdn + 32044LL, b = (4 * a + 3) / 146097, c = a - 146097 * b / 4;
  const long long d = (4 * c + 3) / 1461, e = c - 1461 * d / 4, m = (5 * e + 2) / 153;
  const int y = static_cast<int>(100 * b + d - 4800 + m / 10);
  o = Two(o, static_cast<int>(e - (153 * m + 2) / 5 + 1));
  *o++ = '/';
  o = Two(o, static_cast<int>(m + 3 - 12 * (m / 10)));
  *o++ = '/';
  return Two(Two(o, y / 100), y % 100);
}
// Hour 0 and hour 12 both show as 12: minute 0 is "12:00 AM" and minute 780 is "01:00 PM".
char* Time(char* o, int minutes) {
  const int h = minutes / 60, shown = h % 12 == 0 ? 12 : h % 12;
  o = Two(o, shown);
  *o++ = ':';
  o = Two(o, minutes % 60);
  std::memcpy(o, h >= 12 ? " PM" : " AM", 3);
  return o + 3;
}
// Wraps past midnight and stays within 0 to 1439. From 23:50 to 00:10 the hours give 0 - 23 - 1 =
// -24, which wraps to 0, and the minutes give 20.
int Duration(int start, int stop) {
  return ((stop / 60 - start / 60 - (stop % 60 < start % 60)) % 24 + 24) % 24 * 60 +
         (stop % 60 - start % 60 + 60) % 60;
}
// The local start and stop of record `r` in minutes, and its duration: the
// clocks' difference less a change of the clocks within a day's span.
int Times(TClock& clock, const unsigned char* r, int& start, int& stop) {
  start = clock.Minutes(U32(r + 19));
  // Kept now because the next call to Minutes overwrites Last.
  const std::int64_t from = clock.Last;
  stop = clock.Minutes(U32(r + 23));
  const int d = Duration(start, stop);
  const std::int64_t span = std::int64_t{U32(r + 23)} - U32(r + 19);
  if (clock.Last == from || span < 0 || span >= 86400)
    return d;
  // Clocks going forward an hour between 01:30 and 03:30 give d = 120 and an offset change of 3600
  // seconds, so 60 minutes remain.
  return static_cast<int>(((d - (clock.Last - from) / 60) % 1440 + 1440) % 1440);
}
char* Hours(char* o, long long h) {
  char d[24];
  int n = 0;
  do
    d[n++] = static_cast<char>('0' + h % 10);
  while ((h /= 10) != 0);
  while (n > 0)
    *o++ = d[--n];
  return o;
}
// Code page 1252 to UTF-8.
char* Utf8(char* o, const unsigned char* s, std::size_t n) {
  static const char16_t kHigh[32] = {0x20AC, 0x81,   0x201A, 0x192,  0x201E, 0x2026, 0x2020, 0x2021,
                                     0x2C6,  0x2030, 0x160,  0x2039, 0x152,  0x8D,   0x17D,  0x8F,
                                     0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x2DC,  0x2122, 0x161,  0x203A, 0x153,  0x9D,   0x17E,  0x178};
  for (std::size_t i = 0; i < n; ++i) {
    // Bytes outside 0x80 to 0x9F equal their code points. Each byte yields at most three, so 49
    // bytes of a name need at most 147.
    const unsigned c = s[i] >= 0x80 && s[i] < 0xA0 ? kHigh[s[i] - 0x80] : s[i];
    if (c < 0x80) {
      *o++ = static_cast<char>(c);
    } else if (c < 0x800) {
      *o++ = static_cast<char>(0xC0 | c >> 6), *o++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
      *o++ = static_cast<char>(0xE0 | c >> 12);
      *o++ = static_cast<char>(0x80 | (c >> 6 & 0x3F)), *o++ = static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return o;
}

// Output gathered in a buffer and written in large pieces.
struct TOut {
  std::FILE* F;
  std::vector<char> B = std::vector<char>(1 << 20);
  std::size_t N = 0;
  // Leaves at least 2048 free bytes, which has to cover everything a caller writes before Done.
  // The longest text, 254 bytes, doubles at worst to 508 in Export.
  char* Room() {
    if (N > B.size() - 2048)
      std::fwrite(B.data(), 1, N, F), N = 0;
    return B.data() + N;
  }
  void Done(char* end) { N = static_cast<std::size_t>(end - B.data()); }
  bool Close() { return std::fwrite(B.data(), 1, N, F) == N && std::fflush(F) == 0; }
};

// The DOS text mode of the export: each line feed is preceded by a return.
char* Dos(char* o, char c) {
  if (c == '\n')
    *o++ = '\r';
  *o++ = c;
  return o;
}
char* Dos(char* o, const char* s, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    o = Dos(o, s[i]);
  return o;
}

}  // namespace

bool Check(const std::string& path, std::FILE* out) {
  TLog log;
  if (!log.Open(path))
    return false;
  std::size_t size;
  for (std::uint32_t i = 0; i < log.Count; ++i) {
    if (!log.Next(size))
      return false;
  }
  std::fprintf(out, "%u %s\n", log.Count, log.Count == 1 ? "entry" : "entries");
  return std::fflush(out) == 0;
}

bool Info(const std::string& path, std::FILE* out) {
  TLog log;
  if (!log.Open(path))
    return false;
  TClock clock;
  char first[32] = "", last[32] = "";
  long long total = 0;
  std::size_t size;
  for (std::uint32_t i = 0; i < log.Count; ++i) {
    const unsigned char* r = log.Next(size);
    if (!r)
      return false;
    int start, stop;
    total += Times(clock, r, start, stop);
    if (i == 0)
      *Time(&(*Date(first, U32(r + 15)) = ' ') + 1, start) = 0;
    if (i + 1 == log.Count)
      *Time(&(*Date(last, U32(r + 15)) = ' ') + 1, stop) = 0;
  }
  char name[800], owner[800], sum[32];
  *Utf8(name, reinterpret_cast<const unsigned char*>(log.Name.data()),
        std::min<std::size_t>(log.Name.size(), 49)) = 0;
  *Utf8(owner, reinterpret_cast<const unsigned char*>(log.Owner.data()),
        std::min<std::size_t>(log.Owner.size(), 49)) = 0;
  char* s = Hours(sum, total / 60);
  *Two(&(*s = ':') + 1, static_cast<int>(total % 60)) = 0;
  const auto field = [out](const char* label, const char* value) {
    std::fprintf(out, *value ? "%s %s\n" : "%s%s\n", label, value);
  };
  field("Project Name :", name);
  field("Log Owner :", owner);
  std::fprintf(out, "Number of Log Entries : %u\n", log.Count);
  // Index 10 is the blank, so ending the string there splits each buffer into a date and, from
  // index 11, a time. In an empty log both dates stay empty.
  first[10] = last[10] = 0;
  field("First Log Entry Date :", first);
  field("First Log Entry Time :", log.Count ? first + 11 : "");
  field("Last Log Entry Date :", last);
  field("Last Log Entry Time :", log.Count ? last + 11 : "");
  field("Total Time :", sum);
  return std::fflush(out) == 0;
}

bool List(const std::string& path, bool duration, std::FILE* out) {
  TLog log;
  if (!log.Open(path))
    return false;
  TClock clock;
  TOut o{out};
  std::size_t size;
  for (std::uint32_t i = 0; i < log.Count; ++i) {
    const unsigned char* r = log.Next(size);
    if (!r)
      return false;
    int start, stop;
    const int d = Times(clock, r, start, stop);
    char* p = Date(o.Room(), U32(r + 15));
    p = Time((std::memcpy(p, " | ", 3), p + 3), start);
    p = Time((std::memcpy(p, " | ", 3), p + 3), stop);
    std::memcpy(p, " | ", 3), p += 3;
    if (duration) {
      // Leaves one byte between hours and minutes, and p[-3] then puts the colon there: 90 minutes
      // become "01:30".
      p = Two(Two(p, d / 60) + 1, d % 60);
      p[-3] = ':';
      std::memcpy(p, "    | ", 6), p += 6;
    }
    const unsigned char* text = r + 28;
    const std::size_t n = size - 29;
    const std::string_view all(reinterpret_cast<const char*>(text), n);
    const std::size_t cr = all.find("\r\n");
    const std::size_t shown = cr == all.npos ? n : cr;
    // Only the first line is shown, up to 25 bytes counted before conversion to UTF-8; the dots
    // mark a text that goes on.
    const bool cut = cr != all.npos || shown > 25;
    p = Utf8(p, text, std::min<std::size_t>(shown, 25));
    if (cut)
      std::memcpy(p, "...", 3), p += 3;
    *p++ = '\n';
    o.Done(p);
  }
  return o.Close();
}

bool Export(const std::string& path, std::FILE* out) {
  TLog log;
  if (!log.Open(path))
    return false;
  TClock clock;
  TOut o{out};
  const char fd = log.Fd, rd = log.Rd;
  char* p = o.Room();
  if (log.Sw[1]) {
    for (const char* column : {"Date", "Start Time", "Stop Time", "Duration", "Activity"}) {
      if (column[0] == 'D' && column[1] == 'u' && !log.Sw[2])
        continue;
      p = Dos(p, column, std::strlen(column));
      p = Dos(p, column[0] == 'A' ? rd : fd);
    }
  }
  o.Done(p);
  long long total = 0;
  std::size_t size;
  for (std::uint32_t i = 0; i < log.Count; ++i) {
    const unsigned char* r = log.Next(size);
    if (!r)
      return false;
    int start, stop;
    const int d = Times(clock, r, start, stop);
    total += d;
    p = Dos(Date(o.Room(), U32(r + 15)), fd);
    p = Dos(Time(p, start), fd);
    p = Dos(Time(p, stop), fd);
    if (log.Sw[2])
      p = Dos(Two((p = Hours(p, d / 60), *p++ = ':', p), d % 60), fd);
    const char* text = reinterpret_cast<const char*>(r + 28);
    const std::size_t n = size - 29;
    for (std::size_t k = 0; k < n; ++k) {
      // A stored line break becomes "; " when the switch is set. Otherwise Dos adds its own
      // return, and the two bytes come out as two returns and a line feed.
      if (log.Sw[0] && text[k] == '\r' && k + 1 < n && text[k + 1] == '\n')
        std::memcpy(p, "; ", 2), p += 2, ++k;
      else
        p = Dos(p, text[k]);
    }
    o.Done(Dos(p, rd));
  }
  // Empty fields push the total under the Duration column, or under Stop Time when durations are
  // left out, with the label in the field after it.
  if (log.Sw[3]) {
    p = Dos(Dos(o.Room(), fd), fd);
    if (log.Sw[2])
      p = Dos(p, fd);
    p = Dos(Two((p = Hours(p, total / 60), *p++ = ':', p), static_cast<int>(total % 60)), fd);
    o.Done(Dos(Dos(p, "Total Project Duration", 22), rd));
  }
  return o.Close();
}

bool ExportDurably(const std::string& path, const std::string& outPath) {
  const std::string temp = outPath + ".lean-export";
  std::FILE* out = std::fopen(temp.c_str(), "wb");
  if (!out)
    return false;
  // The data is synced before the rename and the folder after it: the final name never refers to
  // contents not yet on disk, and the rename itself lasts.
  bool ok = Export(path, out) && ::fsync(::fileno(out)) == 0;
  ok = std::fclose(out) == 0 && ok && std::rename(temp.c_str(), outPath.c_str()) == 0;
  const std::size_t slash = outPath.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : outPath.substr(0, slash + 1);
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  ok = ok && dir >= 0 && ::fsync(dir) == 0;
  if (dir >= 0)
    ::close(dir);
  return ok;
}

bool Sort(const std::string& path, bool sync) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f)
    return false;
  std::fseek(f, 0, SEEK_END);
  std::vector<unsigned char> file(static_cast<std::size_t>(std::ftell(f)));
  std::rewind(f);
  const bool read = std::fread(file.data(), 1, file.size(), f) == file.size();
  std::fclose(f);
  TLog log;
  if (!read || !log.Open(path))
    return false;
  // Small keys are sorted in place of the records. When has the date in its upper half and the
  // start in its lower, so one comparison orders by date, then time.
  struct TKey {
    std::uint64_t When;
    std::uint32_t At, Size;
  };
  std::vector<TKey> keys(log.Count);
  std::size_t at = log.First;
  for (TKey& k : keys) {
    if (at + 29 > file.size() || file[at] != 2)
      return false;
    k = {std::uint64_t{U32(&file[at + 15])} << 32 | U32(&file[at + 19]),
         static_cast<std::uint32_t>(at), 29u + file[at + 27] % 255};
    at += k.Size;
  }
  // Stable, so entries with the same date and start keep their order in the file.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const TKey& a, const TKey& b) { return a.When < b.When; });
  const std::string temp = path + ".lean-sort";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0)
    return false;
  std::vector<unsigned char> o(file.begin(), file.begin() + log.First);
  o.reserve(1 << 20);
  bool ok = true;
  for (const TKey& k : keys) {
    o.insert(o.end(), file.begin() + k.At, file.begin() + k.At + k.Size);
    // A record has at most 283 bytes, so writing out at this mark keeps the buffer within the
    // megabyte reserved.
    if (o.size() >= (1 << 20) - 300)
      ok = ok && ::write(fd, o.data(), o.size()) == static_cast<ssize_t>(o.size()), o.clear();
  }
  // Whatever follows the last counted entry is kept. The copied header still fits, since count and
  // total size are unchanged.
  o.insert(o.end(), file.begin() + static_cast<std::ptrdiff_t>(at), file.end());
  ok = ok && ::write(fd, o.data(), o.size()) == static_cast<ssize_t>(o.size());
  ok = ok && (!sync || ::fsync(fd) == 0);
  ok = ::close(fd) == 0 && ok;
  return ok && std::rename(temp.c_str(), path.c_str()) == 0;
}

bool Append(const std::string& path, const std::string& text) {
  const int fd = ::open(path.c_str(), O_RDWR);
  unsigned char head[600];
  if (fd < 0 || ::pread(fd, head, sizeof head, 0) < 64)
    return false;
  const std::uint32_t entries = U32(head + 15);
  std::size_t first = 19;
  for (int s = 0; s < 2; ++s)
    first += 1 + (head[first] == 255 ? 0 : head[first]);
  first += 2 + 16 + 12 + 8;
  // The last four header bytes give the offset where the entries end, and the record goes there.
  const std::uint32_t end = U32(head + first - 4);
  unsigned char record[284] = {2, '[', 8, 'T', 'L', 'o', 'g', 'I', 't', 'e', 'm', 1};
  const std::uint32_t fields[3] = {2460000, 1u << 31, (1u << 31) + 600};
  for (int f = 0; f < 3; ++f) {
    for (int i = 0; i < 4; ++i)
      record[15 + 4 * f + i] = static_cast<unsigned char>(fields[f] >> (8 * i));
  }
  // The text may have at most 254 bytes, since readers take a length of 255 as empty.
  record[27] = static_cast<unsigned char>(text.size());
  std::memcpy(record + 28, text.data(), text.size());
  record[28 + text.size()] = ']';
  const std::size_t size = 29 + text.size();
  unsigned char count[4], next[4];
  const std::uint32_t values[2] = {entries + 1, end + static_cast<std::uint32_t>(size)};
  for (int i = 0; i < 4; ++i) {
    count[i] = static_cast<unsigned char>(values[0] >> (8 * i));
    next[i] = static_cast<unsigned char>(values[1] >> (8 * i));
  }
  // The record is on disk before the header counts it. A stop before the header is written leaves
  // the old count and end, so readers do not reach the new record.
  bool ok = ::pwrite(fd, record, size, end) == static_cast<ssize_t>(size) && ::fdatasync(fd) == 0;
  ok = ok && ::pwrite(fd, count, 4, 15) == 4 &&
       ::pwrite(fd, next, 4, static_cast<off_t>(first - 4)) == 4;
  ok = ok && ::fdatasync(fd) == 0;
  return ::close(fd) == 0 && ok;
}

}  // namespace lean
