#include "log/log_salvage.h"

#include "log/log_options.h"

namespace {

std::string Plural(std::uint64_t n, const char* one, const char* many) {
  return std::to_string(n) + ' ' + (n == 1 ? one : many);
}

// Reads as VisitReadableEntries says; `end_pos` receives the offset just past
// the last record read.
TSalvageResult Salvage(const TStepCallback& step,
                       const std::function<void(const TEntryView&, std::uint32_t)>& visit,
                       std::uint32_t& end_pos) {
  TSalvageResult result;
  result.Damage.Counted = LogOptions.EntryCount;
  TLogReader reader(LogOptions.FileName, LogOptions.FirstEntryPos);
  if (reader.Failed()) {
    result.Status = reader.GetError();
    return result;
  }
  reader.Salvage(LogOptions.Running == 1 ? LogOptions.RunningEntryPos : UINT32_MAX);
  TEntryView entry;
  std::uint32_t found = 0;
  while (found < LogOptions.EntryCount) {
    if (step)
      step(found + 1);
    const bool read = reader.ReadView(entry);
    if (reader.Skipped().size() > result.Damage.Skipped.size())
      result.Damage.Skipped.push_back({reader.Skipped().back(), found});
    if (!read)
      break;
    ++found;
    visit(entry, found);
  }
  result.Status = reader.GetError();
  result.Damage.Found = found;
  end_pos = reader.Position();
  return result;
}

}  // namespace

std::unique_ptr<TLogItem> ItemOf(const TEntryView& entry) {
  return std::make_unique<TLogItem>(entry.Date, entry.StartTime, entry.StopTime,
                                    std::string(entry.Activity));
}

std::string TLogDamage::Describe() const {
  if (!Any())
    return {};
  std::string text;
  for (const TDamagedStretch& s : Skipped) {
    text += "entry " + std::to_string(s.EntriesBefore + 1) + " of " + std::to_string(Counted) +
            " cannot be read, " + Plural(s.Bytes.Length, "byte", "bytes") + " skipped at offset " +
            std::to_string(s.Bytes.Offset) + "; ";
  }
  return text + Plural(Found, "entry", "entries") + " read, " + std::to_string(Counted) +
         " counted";
}

TStoreResult TSalvageResult::AsFailure(const std::string& path) const {
  if (!Status.Ok())
    return Status;
  if (!Damage.Any())
    return TStoreResult::Success();
  return TStoreResult::Failure(TStoreResult::TCode::Damaged, path, Damage.Describe());
}

TSalvageResult VisitReadableEntries(
    const TStepCallback& step, const std::function<void(const TEntryView&, std::uint32_t)>& visit) {
  std::uint32_t end_pos = 0;
  return Salvage(step, visit, end_pos);
}

TSalvageResult ReadReadableEntries(TSortedLogItems& entries, const TStepCallback& step,
                                   std::uint32_t* end_pos) {
  std::vector<std::unique_ptr<TLogItem>> items;
  std::uint32_t end = 0;
  TSalvageResult result = Salvage(
      step, [&](const TEntryView& entry, std::uint32_t) { items.push_back(ItemOf(entry)); }, end);
  if (end_pos)
    *end_pos = end;
  entries.AddAll(std::move(items));
  return result;
}
