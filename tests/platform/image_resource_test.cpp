// The images embedded in the program: the right picture under each id.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/resources/image_resource.h"

namespace {

struct TPngSize {
  std::uint32_t Width = 0, Height = 0;
};

// Width and height from the PNG header; zero when the bytes are no PNG.
TPngSize PngSize(std::span<const unsigned char> png) {
  static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (png.size() < 24 || !std::equal(std::begin(kSignature), std::end(kSignature), png.begin()))
    return {};
  auto word = [&](std::size_t at) {
    return std::uint32_t{png[at]} << 24 | std::uint32_t{png[at + 1]} << 16 |
           std::uint32_t{png[at + 2]} << 8 | png[at + 3];
  };
  return {word(16), word(20)};
}

TEST(ImageResource, ButtonFacesAreFourFacesOf200By50) {
  TPngSize size = PngSize(FindImageResource(6000));
  EXPECT_EQ(size.Width, 200u);
  EXPECT_EQ(size.Height, 200u);
}

TEST(ImageResource, IconComesLargestFirst) {
  std::vector<std::span<const unsigned char>> images = FindImageResources(12131);
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(PngSize(images[0]).Width, 32u);
  EXPECT_EQ(PngSize(images[0]).Height, 32u);
  EXPECT_EQ(PngSize(images[1]).Width, 16u);
  EXPECT_EQ(FindImageResource(12131).data(), images[0].data());
}

TEST(ImageResource, TextsAndUnknownIdsAreNoImages) {
  EXPECT_TRUE(FindImageResource(0).empty());
  EXPECT_TRUE(FindImageResource(6001).empty());
}

}  // namespace
