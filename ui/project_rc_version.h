// The version information of a module's file, read once and queried for the
// texts the about box shows under the first translation of its table.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

class TModule;

class ProjectRCVersion {
 public:
  // Null: the running program.
  explicit ProjectRCVersion(const TModule* module);
  ~ProjectRCVersion();
  ProjectRCVersion(const ProjectRCVersion&) = delete;
  ProjectRCVersion& operator=(const ProjectRCVersion&) = delete;

  // Each answers whether the text exists; `text` (code page 1252) points into
  // the version data and lives as long as this object.
  bool QueryProductName(const char*& text) const;
  bool QueryProductVersion(const char*& text) const;
  bool QueryLegalNotice(const char*& text) const;
  bool QuerySpecialBuild(const char*& text) const;

 private:
  bool QueryString(std::string_view key, const char*& text) const;

  // The first translation entry, inside VersionData, with its halves swapped:
  // the language in the high and the code page in the low 16 bits.
  std::uint32_t* Translation = nullptr;
  // Null when the file has none or its translation table cannot be read.
  std::unique_ptr<std::uint32_t[]> VersionData;
};
