// TModule: a file of the program from which resources and version
// information are read. The program is one executable, so a module is named
// by its file.
#pragma once

#include <string>
#include <utility>

#include "platform/core/module_file.h"

class TModule {
 public:
  // The running program's own file.
  TModule() : FileName(::GetModuleFileName()) {}
  explicit TModule(std::string fileName) : FileName(std::move(fileName)) {}

  // The full path of the file the module was loaded from; empty when the
  // system cannot tell.
  const std::string& GetModuleFileName() const { return FileName; }

 private:
  std::string FileName;
};
