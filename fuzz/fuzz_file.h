// What the fuzz targets share: the bytes of a run put in a file, since the
// readers read files, and message boxes kept quiet.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// A file of this process for the target `name`, removed at exit. Message
// boxes are answered silently from the first call on.
const std::string& FilePath(std::string_view name);

// Replaces the file's bytes with `bytes`; aborts when it cannot.
void WriteBytes(const std::string& path, std::string_view bytes);

}  // namespace fuzz
