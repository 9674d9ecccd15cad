#pragma once
// The folders a run expands placeholders with, as the startup sets them up: the machine's system
// folders and the package's three settings folders. Targets add to them what their input defines.

#include <string>

#include "folders/PlaceholderExpander.h"

namespace corvane::fuzz {

class TRunFolders {
 public:
  // On the machine in use (UseScratchMachine before).
  TRunFolders();
  TRunFolders(const TRunFolders&) = delete;
  TRunFolders& operator=(const TRunFolders&) = delete;

  TSpecialFolders special;
  TSystemFolderList systemFolderList;
  const TPlaceholderExpander& Expander() const { return expander_; }

 private:
  TSystemFolders system_;
  std::string packagePath_ = "C:\\Setup\\ProductSetup.exe";
  bool removableDrivePath_ = false;
  std::string removableDriveFolder_;
  TPlaceholderExpander expander_;
};

}  // namespace corvane::fuzz
