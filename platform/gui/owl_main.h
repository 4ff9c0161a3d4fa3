// The program's entry: main() makes the Qt application, installs the message
// boxes and calls OwlMain, which the program defines.
#pragma once

int OwlMain(int argc, char* argv[]);
