// The lean reference passes as a program of their own, for timing whole
// processes beside kestravo-log:
//   lean_log check|info FILE     lean_log list FILE [--duration]
//   lean_log export FILE OUT [--sync]     lean_log sort FILE [--sync]
#include <cstdio>
#include <string>

#include "bench/lean_passes.h"

int main(int argc, char** argv) {
  if (argc < 3)
    return 2;
  const std::string command = argv[1], path = argv[2];
  const std::string option = argc > 3 ? argv[3] : "";
  bool ok = false;
  if (command == "check") {
    ok = lean::Check(path, stdout);
  } else if (command == "info") {
    ok = lean::Info(path, stdout);
  } else if (command == "list") {
    ok = lean::List(path, option == "--duration", stdout);
  } else if (command == "export" && argc > 4 && std::string(argv[4]) == "--sync") {
    ok = lean::ExportDurably(path, argv[3]);
  } else if (command == "export" && argc > 3) {
    std::FILE* out = std::fopen(argv[3], "wb");
    ok = out && lean::Export(path, out);
    ok = out && std::fclose(out) == 0 && ok;
  } else if (command == "sort") {
    ok = lean::Sort(path, option == "--sync");
  }
  return ok ? 0 : 1;
}
