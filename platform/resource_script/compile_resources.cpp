// The build's resource compiler: reads a resource script and writes the C++
// source of its tables, or fails with "file:line: cause" as compilers do.
//   kestravo_compile_resources <script.rc> <output.cpp> [include folder...]
// Included files are looked for in the folders given, then beside the script.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/resource_script/resource_script.h"
#include "platform/resource_script/resource_table_writer.h"

namespace {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The parser says "line N: cause" or "name line N: cause".
std::string Located(const std::string& error, const fs::path& script,
                    const std::vector<fs::path>& folders) {
  static const std::regex where(R"(^(?:(.+) )?line ([0-9]+): (.*)$)");
  std::smatch match;
  if (!std::regex_match(error, match, where))
    return script.string() + ": " + error;
  fs::path file = script;
  if (match[1].matched) {
    file = match[1].str();
    for (const fs::path& folder : folders) {
      if (fs::exists(folder / match[1].str())) {
        file = folder / match[1].str();
        break;
      }
    }
  }
  return file.string() + ":" + match[2].str() + ": error: " + match[3].str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: kestravo_compile_resources <script.rc> <output.cpp> [include folder...]\n";
    return 2;
  }
  const fs::path script = argv[1];
  const fs::path output = argv[2];
  std::vector<fs::path> folders(argv + 3, argv + argc);
  folders.push_back(script.parent_path());

  const std::optional<std::string> text = ReadFile(script);
  if (!text) {
    std::cerr << script.string() << ": error: cannot be read\n";
    return 1;
  }
  const auto resolve = [&](std::string_view name) -> std::optional<std::string> {
    for (const fs::path& folder : folders) {
      if (std::optional<std::string> included = ReadFile(folder / std::string(name)))
        return included;
    }
    return std::nullopt;
  };
  const TResourceParseResult result = ParseResourceScript(*text, resolve);
  if (!result.Script) {
    std::cerr << Located(result.Error, script, folders) << "\n";
    return 1;
  }

  const std::string source = WriteResourceTables(*result.Script, script.filename().string());
  // Unchanged tables keep their time stamp, so nothing above them rebuilds.
  if (ReadFile(output) == source)
    return 0;
  const fs::path partial = output.string() + ".new";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << source;
    if (!out.flush()) {
      std::cerr << partial.string() << ": error: cannot be written\n";
      return 1;
    }
  }
  std::error_code error;
  fs::rename(partial, output, error);
  if (error) {
    std::cerr << output.string() << ": error: " << error.message() << "\n";
    return 1;
  }
  return 0;
}
