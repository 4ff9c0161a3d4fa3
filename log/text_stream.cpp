#include "log/text_stream.h"

bool TTextStream::Flush() {
  if (!File)
    return !WriteFailed;
  if (!WriteFailed && !Buffer.empty() &&
      std::fwrite(Buffer.data(), 1, Buffer.size(), File) != Buffer.size()) {
    WriteFailed = true;
  }
  Buffer.clear();
  return !WriteFailed;
}
