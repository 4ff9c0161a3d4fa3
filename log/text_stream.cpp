#include "log/text_stream.h"

bool TTextStream::Flush() {
  if (!File)
    return !WriteFailed;
  // The C library may count every byte as taken although a write of its
  // buffer failed on the way; only the file's error flag tells.
  if (!WriteFailed && !Buffer.empty() &&
      (std::fwrite(Buffer.data(), 1, Buffer.size(), File) != Buffer.size() || std::ferror(File))) {
    WriteFailed = true;
  }
  Buffer.clear();
  return !WriteFailed;
}
