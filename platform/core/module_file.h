// The path of the running program's file.
#pragma once

#include <string>

// The full path of the executable as the system reports it, with symbolic
// links resolved (not the first argument as typed); empty when the system
// cannot tell. Native encoding (UTF-8 on Linux and macOS and here on Windows).
std::string GetModuleFileName();
