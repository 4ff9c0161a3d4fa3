/*
 * Decodes a picture into a QImage that exists from construction on; when nothing could be read it
 * is a null image with both sizes 0.
 */
#include "platform/gui/bitmap.h"

#include <QImage>

#include "platform/resources/image_resource.h"

namespace {

std::unique_ptr<QImage> ReadImage(std::span<const unsigned char> bytes) {
  auto image = std::make_unique<QImage>();
  if (!bytes.empty())
    image->loadFromData(bytes.data(), static_cast<int>(bytes.size()));
  return image;
}

}  // namespace

TBitmap::TBitmap(std::span<const unsigned char> bytes) : Image(ReadImage(bytes)) {}

TBitmap::TBitmap(TModule*, int resourceId) : Image(ReadImage(FindImageResource(resourceId))) {}

// Defined here because unique_ptr needs the full QImage type to delete it.
TBitmap::~TBitmap() = default;

int TBitmap::Width() const {
  return Image->width();
}

int TBitmap::Height() const {
  return Image->height();
}
