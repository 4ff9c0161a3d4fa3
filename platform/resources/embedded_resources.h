// The image files of res/ that the build embeds in the program (library
// kestravo_res), so that no resource is read from a file at run time.
#pragma once

#include <span>
#include <string_view>

struct TEmbeddedFile {
  std::string_view Name;  // the file's name in res/, e.g. "button_faces.png"
  int ResourceId = 0;     // the image's resource id
  std::span<const unsigned char> Bytes;
};

// In the order res/CMakeLists.txt lists them.
std::span<const TEmbeddedFile> EmbeddedResourceFiles();
