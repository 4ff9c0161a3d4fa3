#include "log/text_stream.h"

TTextStream::TTextStream(std::FILE* file) {
  if (!file)
    return;
  // The C library may count every byte as taken although a write of its
  // buffer failed on the way; only the file's error flag tells.
  Sink = [file](std::string_view bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && !std::ferror(file);
  };
}

bool TTextStream::Flush() {
  if (!Sink)
    return !WriteFailed;
  if (!WriteFailed && !Buffer.empty() && !Sink(Buffer))
    WriteFailed = true;
  Buffer.clear();
  return !WriteFailed;
}
