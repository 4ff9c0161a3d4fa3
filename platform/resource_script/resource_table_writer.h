// Writes the tables of a parsed resource script as C++ source that defines
// CompiledResources() (platform/resources/compiled_resources.h), so that the
// program holds its resources without parsing anything.
#pragma once

#include <string>
#include <string_view>

#include "platform/resources/resource.h"

// `origin` names the script in the generated file's first line.
std::string WriteResourceTables(const TResourceScript& script, std::string_view origin);
