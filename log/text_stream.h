// An output text stream in the DOS text mode: every line feed written to it is
// stored as carriage return and line feed, on every platform. Nothing else is
// changed.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

class TTextStream {
 public:
  // Takes a run of bytes; false once they did not all arrive.
  using TSink = std::function<bool(std::string_view bytes)>;

  // Writes to `file` (not owned), or only into memory when it is null.
  explicit TTextStream(std::FILE* file = nullptr);
  explicit TTextStream(TSink sink) : Sink(std::move(sink)) {}
  TTextStream(const TTextStream&) = delete;
  TTextStream& operator=(const TTextStream&) = delete;

  void Put(char c) {
    if (c == '\n')
      Buffer.push_back('\r');
    Buffer.push_back(c);
    if (Sink && Buffer.size() >= kFlushSize)
      Flush();
  }
  void Write(std::string_view text) {
    for (std::size_t lineFeed; (lineFeed = text.find('\n')) != std::string_view::npos;) {
      Buffer.append(text.data(), lineFeed);
      Buffer.append("\r\n");
      text.remove_prefix(lineFeed + 1);
    }
    Buffer.append(text);
    if (Sink && Buffer.size() >= kFlushSize)
      Flush();
  }

  // Bytes as they are, with no line feed turned into a line end: for text
  // that holds none, and for the kinds of export whose line ends are their own.
  void WriteBytes(std::string_view bytes) {
    Buffer.append(bytes);
    if (Sink && Buffer.size() >= kFlushSize)
      Flush();
  }

  // Hands the buffered bytes on; false once a write has failed.
  bool Flush();
  bool Failed() const { return WriteFailed; }

  // The bytes written so far, for a stream that only writes into memory.
  const std::string& Text() const { return Buffer; }

 private:
  static constexpr std::size_t kFlushSize = 1 << 16;

  TSink Sink;
  std::string Buffer;
  bool WriteFailed = false;
};
