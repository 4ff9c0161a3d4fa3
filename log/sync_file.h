// Making written bytes durable: a stdio file's buffers and the system's
// cache of it reach the disk.
#pragma once

#include <cstdio>
#include <string>

#include "log/store_result.h"

// Flushes `file` and syncs it to the disk; the failure names `path`.
TStoreResult SyncFile(std::FILE* file, const std::string& path);
