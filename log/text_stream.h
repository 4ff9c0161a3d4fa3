// An output text stream in the DOS text mode: every line feed written to it is
// stored as carriage return and line feed, on every platform. Nothing else is
// changed.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

class TTextStream {
 public:
  // Writes to `file` (not owned), or only into memory when it is null.
  explicit TTextStream(std::FILE* file = nullptr) : File(file) {}
  TTextStream(const TTextStream&) = delete;
  TTextStream& operator=(const TTextStream&) = delete;

  void Put(char c) {
    if (c == '\n')
      Buffer.push_back('\r');
    Buffer.push_back(c);
    if (File && Buffer.size() >= kFlushSize)
      Flush();
  }
  void Write(std::string_view text) {
    for (std::size_t line_feed; (line_feed = text.find('\n')) != std::string_view::npos;) {
      Buffer.append(text.data(), line_feed);
      Buffer.append("\r\n");
      text.remove_prefix(line_feed + 1);
    }
    Buffer.append(text);
    if (File && Buffer.size() >= kFlushSize)
      Flush();
  }

  // Writes `text`, which holds no line feed.
  void WriteWithoutLineFeeds(std::string_view text) {
    Buffer.append(text);
    if (File && Buffer.size() >= kFlushSize)
      Flush();
  }

  // Hands the buffered bytes to the file; false once a write has failed.
  bool Flush();
  bool Failed() const { return WriteFailed; }

  // The bytes written so far, for a stream without a file.
  const std::string& Text() const { return Buffer; }

 private:
  static constexpr std::size_t kFlushSize = 1 << 16;

  std::FILE* File;
  std::string Buffer;
  bool WriteFailed = false;
};
