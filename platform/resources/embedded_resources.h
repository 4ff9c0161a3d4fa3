// The files of res/ that the build embeds in the program (library kestravo_res),
// so that no resource is read from a file at run time.
#pragma once

#include <span>
#include <string_view>

struct TEmbeddedFile {
  std::string_view Name;                 // the file's name in res/, e.g. "kestravo.rc"
  int ResourceId = 0;                    // an image's resource id; 0 for texts
  std::span<const unsigned char> Bytes;  // followed by a zero byte not counted here
};

// In the order res/CMakeLists.txt lists them.
std::span<const TEmbeddedFile> EmbeddedResourceFiles();
