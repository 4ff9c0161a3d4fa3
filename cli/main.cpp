#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/run_cli.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const int code = cli::RunCli(args, std::cout, std::cerr);
  // Output a closing standard output fails to deliver is output lost.
  if (std::fclose(stdout) != 0 && code == 0) {
    std::cerr << "kestravo-log: The output cannot be written.\n";
    return 1;
  }
  return code;
}
