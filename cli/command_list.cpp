#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/damage_report.h"
#include "cli/log_text.h"
#include "cli/open_log.h"
#include "log/entry_text.h"
#include "log/log_options.h"
#include "log/log_salvage.h"

namespace cli {

namespace {

// Lines go out in pieces of this size, so that memory stays the same
// whatever the size of the log.
constexpr std::size_t kPieceSize = 1 << 16;

}  // namespace

void RunList(const TArguments& args, TCliIo& io) {
  OpenLog(args.Positional[0]);
  const bool show_duration = args.Has("duration");

  // File order; every entry that can be read is listed, then the damage.
  local_time::TPassClock clock;
  std::string line;
  std::string piece;
  piece.reserve(kPieceSize + 1024);
  const TSalvageResult read = VisitReadableEntries({}, [&](const TEntryView& entry, std::uint32_t) {
    line.clear();
    AppendListLine(line, entry, show_duration, clock);
    AppendTerminalText(piece, line);
    piece.push_back('\n');
    if (piece.size() >= kPieceSize) {
      io.Out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
      piece.clear();
    }
  });
  io.Out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
  Require(read.Status);
  RequireWhole(read);
}

}  // namespace cli
