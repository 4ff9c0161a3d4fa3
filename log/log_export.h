// The Export command's pass: the open log as a delimited text file.
#pragma once

#include <string>

#include "log/export_kind.h"
#include "log/log_store.h"

class TTextStream;

// Writes the column names, every entry and the total record as the export
// options of LogOptions say. `step` is called with 1 to N.
TStoreResult WriteExport(TTextStream& out, const TStepCallback& step = {});

// Exports to `path` as TExportTarget says: "-" is standard output, and a
// regular file appears only when the whole log was read and written, so a
// failure leaves an existing file of that name as it was.
TStoreResult ExportLogFile(const std::string& path, const TStepCallback& step = {});
// The same for any kind of export.
TStoreResult ExportLogFile(const std::string& path, const TExportRequest& request,
                           const TStepCallback& step = {});
