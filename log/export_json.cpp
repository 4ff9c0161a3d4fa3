/*
 * Writes the log as one JSON array, building each entry's object in a reused string and sending it
 * to the stream before the next is built. Activity text is turned into UTF-8 first and escaped
 * afterwards. The closing bracket is written only after a pass that succeeded, so a failed one
 * leaves the array open.
 */
#include "log/export_json.h"

#include <cstdio>

#include "log/entry_text.h"
#include "log/iso_local_time.h"
#include "log/local_time.h"
#include "log/log_pass.h"
#include "log/text_stream.h"
#include "platform/core/code_page_1252.h"

std::string JsonQuotedText(std::string_view utf8) {
  std::string quoted = "\"";
  for (const char c : utf8) {
    switch (c) {
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\r':
        quoted += "\\r";
        break;
      case '\t':
        quoted += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
          quoted += escaped;
        } else {
          quoted.push_back(c);
        }
    }
  }
  quoted.push_back('"');
  return quoted;
}

TStoreResult WriteJsonExport(TTextStream& out, const TStepCallback& step) {
  out.WriteBytes("[");
  std::string object;
  local_time::TPassClock clock;
  const TStoreResult read = VisitEntries(step, [&](const TEntryView& entry, std::uint32_t i) {
    const TDuration duration = DurationOf(entry, clock);
    // The comma goes before every object but the first, so the last needs no special case.
    object = i == 1 ? "\n" : ",\n";
    object += "  {\"entry\": " + std::to_string(i);
    object += ", \"start\": \"" + IsoLocalDateTimeText(entry.Date, entry.StartTime) + '"';
    object += ", \"end\": \"" + IsoLocalDateTimeText(entry.Date, entry.StopTime) + '"';
    object += ", \"minutes\": " + std::to_string(duration.Hours * 60 + duration.Minutes);
    object += ", \"text\": " + JsonQuotedText(Cp1252ToUtf8(entry.Activity)) + '}';
    out.WriteBytes(object);
  });
  if (!read.Ok())
    return read;
  out.WriteBytes("\n]\n");
  return TStoreResult::Success();
}
