/*
 * Words the damage found by a salvaging pass, turns it into a store failure, and runs such a pass
 * to collect the readable entries in sorted order.
 */
#include "log/log_salvage.h"

#include "log/log_pass.h"

namespace {

std::string Plural(std::uint64_t n, const char* one, const char* many) {
  return std::to_string(n) + ' ' + (n == 1 ? one : many);
}

}  // namespace

std::string TLogDamage::Describe() const {
  if (!Any())
    return {};
  std::string text;
  for (const TDamagedStretch& s : Skipped) {
    text += "entry " + std::to_string(s.EntriesBefore + 1) + " of " + std::to_string(Counted) +
            " cannot be read, " + Plural(s.Bytes.Length, "byte", "bytes") + " skipped at offset " +
            std::to_string(s.Bytes.Offset) + "; ";
  }
  // Stands alone when nothing was skipped but the entries read differ from the header's count.
  return text + Plural(Found, "entry", "entries") + " read, " + std::to_string(Counted) +
         " counted";
}

// A failure to open or read the file goes before damage.
TStoreResult TSalvageResult::AsFailure(const std::string& path) const {
  if (!Status.Ok())
    return Status;
  if (!Damage.Any())
    return TStoreResult::Success();
  return TStoreResult::Failure(TStoreResult::TCode::Damaged, path, Damage.Describe());
}

TSalvageResult ReadReadableEntries(TSortedLogItems& entries, const TStepCallback& step,
                                   std::uint32_t* endPos) {
  ReserveForEntryArea(entries);
  TSalvageResult result = VisitReadableEntries(
      step, [&](const TEntryView& entry, std::uint32_t) { entries.AddUnsorted(entry); }, endPos);
  // Sorted once after the pass, and also after a failed one, so `entries` is in order either way.
  entries.SortAdded();
  return result;
}
