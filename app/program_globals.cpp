/*
 * The strings start empty and the message id zero until assigned.
 */
#include "app/program_globals.h"

std::string SettingsPath;
std::string SettingsFolder;
std::string HelpPath;
std::string CommandLineLog;
unsigned NewEntryMessage = 0;
