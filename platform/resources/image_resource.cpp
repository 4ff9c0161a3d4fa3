/*
 * Finds embedded images by resource id with a linear scan that keeps the embedding order, so
 * "largest first" holds only if the build lists an icon's sizes that way.
 */
#include "platform/resources/image_resource.h"

#include "platform/resources/embedded_resources.h"

std::span<const unsigned char> FindImageResource(int id) {
  std::vector<std::span<const unsigned char>> images = FindImageResources(id);
  return images.empty() ? std::span<const unsigned char>() : images.front();
}

std::vector<std::span<const unsigned char>> FindImageResources(int id) {
  std::vector<std::span<const unsigned char>> images;
  for (const TEmbeddedFile& file : EmbeddedResourceFiles()) {
    if (file.ResourceId == id)
      images.push_back(file.Bytes);
  }
  return images;
}
