// The tool's commands. Each works on the arguments its syntax let through and
// fails by throwing TCliError.
#pragma once

#include "cli/cli_io.h"
#include "cli/command_line.h"

namespace cli {

void RunNew(const TArguments& args, TCliIo& io);
void RunAdd(const TArguments& args, TCliIo& io);
void RunList(const TArguments& args, TCliIo& io);
void RunInfo(const TArguments& args, TCliIo& io);
void RunExport(const TArguments& args, TCliIo& io);
void RunSort(const TArguments& args, TCliIo& io);
void RunCheck(const TArguments& args, TCliIo& io);
void RunRepair(const TArguments& args, TCliIo& io);
void RunReport(const TArguments& args, TCliIo& io);
void RunStart(const TArguments& args, TCliIo& io);
void RunStop(const TArguments& args, TCliIo& io);
void RunCancel(const TArguments& args, TCliIo& io);
void RunToggle(const TArguments& args, TCliIo& io);
void RunStatus(const TArguments& args, TCliIo& io);

}  // namespace cli
