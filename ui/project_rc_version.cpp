/*
 * Loads a file's version block once and looks up single texts in it. The first translation entry
 * names the string table that the queries read. The constructor keeps the block only when every
 * step has succeeded, so a null VersionData tells QueryString that Translation must not be used.
 */
#include "ui/project_rc_version.h"

#include <cstdio>
#include <string>

#include "platform/core/module.h"
#include "platform/core/version_info.h"

ProjectRCVersion::ProjectRCVersion(const TModule* module) {
  const std::string fileName = module ? module->GetModuleFileName() : TModule().GetModuleFileName();
  const std::uint32_t size = GetFileVersionInfoSize(fileName);
  if (size == 0)
    return;
  // Whole words, so that the translation entry can be read in place.
  auto data = std::make_unique<std::uint32_t[]>((size + 3) / 4);
  if (!GetFileVersionInfo(fileName, size, data.get()))
    return;
  void* value = nullptr;
  std::uint32_t length = 0;
  if (!VerQueryValue(data.get(), "\\VarFileInfo\\Translation", value, length) ||
      length < sizeof(std::uint32_t)) {
    return;
  }
  // String tables are named with the language first, so an entry of 0x04E40409 is turned into
  // 0x040904E4 and printed as 040904e4.
  Translation = static_cast<std::uint32_t*>(value);
  *Translation = (*Translation << 16) | (*Translation >> 16);
  // Moving the pointer leaves the block where it is, so Translation still points into it.
  VersionData = std::move(data);
}

ProjectRCVersion::~ProjectRCVersion() = default;

bool ProjectRCVersion::QueryString(std::string_view key, const char*& text) const {
  if (!VersionData)
    return false;
  char path[128];
  // The precision limits how much of `key` is read, as a string_view need not end in a zero.
  std::snprintf(path, sizeof path, "\\StringFileInfo\\%08lx\\%.*s",
                static_cast<unsigned long>(*Translation), static_cast<int>(key.size()), key.data());
  void* value = nullptr;
  std::uint32_t length = 0;
  if (!VerQueryValue(VersionData.get(), path, value, length))
    return false;
  text = static_cast<const char*>(value);
  return true;
}

bool ProjectRCVersion::QueryProductName(const char*& text) const {
  return QueryString("ProductName", text);
}

bool ProjectRCVersion::QueryProductVersion(const char*& text) const {
  return QueryString("ProductVersion", text);
}

bool ProjectRCVersion::QueryLegalNotice(const char*& text) const {
  return QueryString("LegalCopyright", text);
}

bool ProjectRCVersion::QuerySpecialBuild(const char*& text) const {
  return QueryString("SpecialBuild", text);
}
