// The block is our own layout, not the Windows one: a header, then one entry
// per value, each with its full path as key.
//   "KVVI", total size, entry count                       (3 x 4 bytes)
//   per entry: key length, value length, key + 0, value   (padded to 4 bytes)
#include "platform/core/version_info.h"

#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/core/module_file.h"

namespace {

constexpr char kMagic[4] = {'K', 'V', 'V', 'I'};
// Magic, total size and entry count; the first entry starts right after them.
constexpr std::size_t kHeaderSize = 12;

// Rounds up to a multiple of 4: 5 becomes 8, while 8 stays 8.
std::size_t Padded(std::size_t size) {
  return (size + 3) & ~std::size_t{3};
}

// Overwrites bytes that must already exist, as the block is not grown here. Copying the bytes
// avoids any demand on the alignment of the position.
void PutWord(std::vector<unsigned char>& block, std::size_t at, std::uint32_t word) {
  std::memcpy(block.data() + at, &word, sizeof word);
}

std::uint32_t GetWord(const unsigned char* at) {
  std::uint32_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

void AddEntry(std::vector<unsigned char>& block, const std::string& key, const void* value,
              std::size_t valueLength) {
  std::size_t at = block.size();
  // The zero fill supplies both the key's terminating zero and the padding. A key of 5 characters
  // with a value of 3 bytes takes 8 + 8 + 4 = 20 bytes.
  block.resize(at + 8 + Padded(key.size() + 1) + Padded(valueLength), 0);
  PutWord(block, at, static_cast<std::uint32_t>(key.size() + 1));
  PutWord(block, at + 4, static_cast<std::uint32_t>(valueLength));
  std::memcpy(block.data() + at + 8, key.data(), key.size());
  // An empty vector may give a null pointer, which memcpy must not receive even for zero bytes.
  if (valueLength)
    std::memcpy(block.data() + at + 8 + Padded(key.size() + 1), value, valueLength);
}

std::vector<unsigned char> BuildBlock(const TVersionInfo& version) {
  std::vector<unsigned char> block(kHeaderSize, 0);
  std::uint32_t count = 0;
  if (version.HasTranslationTable) {
    AddEntry(block, "\\VarFileInfo\\Translation", version.Translations.data(),
             version.Translations.size() * sizeof(std::uint32_t));
    ++count;
  }
  for (const TVersionInfo::TStringTable& table : version.StringTables) {
    for (const auto& [name, text] : table.Values) {
      // The length includes the terminating zero, so a reader can use the value in place as a C
      // string.
      AddEntry(block, "\\StringFileInfo\\" + table.Key + "\\" + name, text.c_str(),
               text.size() + 1);
      ++count;
    }
  }
  // The header is filled in last, because the total size and the count are known only now.
  std::memcpy(block.data(), kMagic, sizeof kMagic);
  PutWord(block, 4, static_cast<std::uint32_t>(block.size()));
  PutWord(block, 8, count);
  return block;
}

// Compares the files themselves and not the spelling of their paths, so a relative path or a link
// to the program matches too. A file that cannot be examined counts as a different one.
bool IsProgramFile(const std::string& fileName) {
  const std::string program = GetModuleFileName();
  if (program.empty())
    return false;
  std::error_code error;
  return std::filesystem::equivalent(fileName, program, error) && !error;
}

TVersionInfoSource& Source() {
  static TVersionInfoSource source;
  return source;
}

const TVersionInfo* VersionInfoOf(const std::string& fileName) {
  // An installed source answers for every file name, with no fallback when it returns null.
  // Without one, only the program's own file has version information.
  if (const TVersionInfoSource& source = Source())
    return source(fileName);
  return IsProgramFile(fileName) ? FindVersionInfo() : nullptr;
}

}  // namespace

TVersionInfoSource SetVersionInfoSource(TVersionInfoSource source) {
  return std::exchange(Source(), std::move(source));
}

std::uint32_t GetFileVersionInfoSize(const std::string& fileName) {
  const TVersionInfo* version = VersionInfoOf(fileName);
  // Builds the whole block just to measure it, so the size agrees with what GetFileVersionInfo
  // copies for the same data.
  return version ? static_cast<std::uint32_t>(BuildBlock(*version).size()) : 0;
}

bool GetFileVersionInfo(const std::string& fileName, std::uint32_t size, void* data) {
  const TVersionInfo* version = VersionInfoOf(fileName);
  if (!version || !data)
    return false;
  std::vector<unsigned char> block = BuildBlock(*version);
  // The block is copied whole or not at all; a larger buffer is accepted and its remaining bytes
  // are left alone.
  if (size < block.size())
    return false;
  std::memcpy(data, block.data(), block.size());
  return true;
}

// On success the value points into the caller's block, so it lasts only as long as that block. On
// failure the value and the length keep what they held before.
bool VerQueryValue(void* block, std::string_view subBlock, void*& value, std::uint32_t& length) {
  if (!block)
    return false;
  unsigned char* bytes = static_cast<unsigned char*>(block);
  if (std::memcmp(bytes, kMagic, sizeof kMagic) != 0)
    return false;
  const std::size_t size = GetWord(bytes + 4);
  const std::uint32_t count = GetWord(bytes + 8);
  std::size_t at = kHeaderSize;
  // Both length words must fit within the size given in the header before they are read.
  for (std::uint32_t i = 0; i < count && at + 8 <= size; ++i) {
    const std::size_t keyLength = GetWord(bytes + at);
    const std::size_t valueLength = GetWord(bytes + at + 4);
    const std::size_t valueAt = at + 8 + Padded(keyLength);
    if (keyLength == 0 || valueAt + valueLength > size)
      return false;
    // The stored key length counts the terminating zero, which the view leaves out; a length of
    // zero was refused above, as it would wrap here.
    std::string_view key(reinterpret_cast<const char*>(bytes + at + 8), keyLength - 1);
    if (EqualsNoCase(key, subBlock)) {
      // An entry with an empty value is reported like a missing one.
      if (valueLength == 0)
        return false;
      value = bytes + valueAt;
      length = static_cast<std::uint32_t>(valueLength);
      return true;
    }
    // Must use the same padding as AddEntry, or the next entry would be read from the wrong place.
    at = valueAt + Padded(valueLength);
  }
  return false;
}

std::string ProgramProductVersion() {
  const TVersionInfo* version = FindVersionInfo();
  if (!version || version->StringTables.empty())
    return {};
  // Only the first string table is searched, and the name must match in case, unlike in
  // VerQueryValue.
  for (const auto& [name, text] : version->StringTables.front().Values) {
    if (name == "ProductVersion")
      return text;
  }
  return {};
}
