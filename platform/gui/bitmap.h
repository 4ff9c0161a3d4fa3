// A bitmap loaded from image bytes or an image resource.
#pragma once

#include <memory>
#include <span>

class QImage;
class TModule;

class TBitmap {
 public:
  // Bytes in any format Qt reads (PNG for the program's own images). Bytes
  // that do not read give an empty bitmap.
  explicit TBitmap(std::span<const unsigned char> bytes);
  // The image resource of that id.
  TBitmap(TModule* module, int resourceId);
  ~TBitmap();

  int Width() const;
  int Height() const;
  bool IsEmpty() const { return Width() == 0; }
  const QImage& GetImage() const { return *Image; }

 private:
  std::unique_ptr<QImage> Image;
};
