// Writes a benchmark log for whole-process timing: make_log FILE COUNT.
#include <cstdio>
#include <exception>
#include <string>

#include "bench/bench_log.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_log FILE COUNT\n");
    return 2;
  }
  try {
    WriteBenchLog(argv[1], static_cast<std::uint32_t>(std::stoul(argv[2])));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_log: %s\n", error.what());
    return 1;
  }
  return 0;
}
