// The version queries of Windows over the program's version information: a
// block is fetched whole for a file, then values are looked up in it by path.
// Only the running program's file has version information here; it comes from
// the resource script (FindVersionInfo).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/resources/resource.h"

// Size in bytes of the version block of `fileName`; 0 when it has none.
std::uint32_t GetFileVersionInfoSize(const std::string& fileName);

// Copies the version block of `fileName` into `data`, which holds `size`
// bytes. False when the file has none or `size` is smaller than the block.
bool GetFileVersionInfo(const std::string& fileName, std::uint32_t size, void* data);

// Looks up `subBlock` in a block from GetFileVersionInfo:
//  "\VarFileInfo\Translation": the 32-bit translation entries, language in the
//    low and code page in the high 16 bits; `length` is 4 per entry;
//  "\StringFileInfo\<language and code page in 8 hex digits>\<name>": a
//    zero-terminated text; `length` counts its bytes with the terminator.
// Names are compared regardless of case. `value` points into `block` (aligned
// for 32-bit access when the block is) and is valid as long as the block.
// False when the value is missing or empty, or the block is not one.
bool VerQueryValue(void* block, std::string_view subBlock, void*& value, std::uint32_t& length);

// Test seam: where the queries take a file's version information from.
// Without one: the program's own (FindVersionInfo) for the program's file, as
// GetModuleFileName names it, and none for any other file.
using TVersionInfoSource = std::function<const TVersionInfo*(const std::string& fileName)>;
TVersionInfoSource SetVersionInfoSource(TVersionInfoSource source);

// The running program's "ProductVersion" from the first table of its version
// information, as the build made it; empty when it has none.
std::string ProgramProductVersion();
