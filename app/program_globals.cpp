#include "app/program_globals.h"

std::string SettingsPath;
std::string HelpPath;
unsigned NewEntryMessage = 0;
