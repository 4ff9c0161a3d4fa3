#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/damage_report.h"
#include "cli/log_text.h"
#include "cli/open_log.h"
#include "log/entry_text.h"
#include "log/log_options.h"
#include "log/log_salvage.h"
#include "platform/core/code_page_1252.h"

namespace cli {

namespace {

// Lines go out in pieces of this size, so that memory stays the same
// whatever the size of the log.
constexpr std::size_t kPieceSize = 1 << 16;

}  // namespace

void RunList(const TArguments& args, TCliIo& io) {
  OpenLog(args.Positional[0]);
  const bool showDuration = args.Has("duration");

  // File order; every entry that can be read is listed, then the damage.
  local_time::TPassClock clock;
  std::string piece;
  piece.reserve(kPieceSize + 1024);
  const TSalvageResult read = VisitReadableEntries({}, [&](const TEntryView& entry, std::uint32_t) {
    const std::size_t line = piece.size();
    AppendListLine(piece, entry, showDuration, clock);
    // The rest of the line is ASCII, the control marks too: only the text
    // shown can hold other bytes.
    const std::string_view shown = entry.Activity.substr(0, kListTextWidth);
    if (AsciiPrefixEnd(shown) != shown.size())
      MakeTerminalText(piece, line);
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
