#pragma once
// The support DLL of a package: the setup author's library, whose optional routines the runtime
// calls at fixed points of a run. An error raised inside a routine is caught for that one call,
// shown in the support DLL error box, and the call then gives the result of a routine that did
// nothing harmful: installation allowed, flags kept, folder text empty.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Dialogs.h"
#include "platform/Library.h"

namespace corvane {

class TSupportDll {
 public:
  // Loads the library and binds AllowInstallation, GetSystemFolders, GetInstallFolders and
  // FinishDeployment. A library that fails to load leaves every routine absent.
  void Load(const std::string& path);
  // Binds GetComponentSelection, which the startup looks up only once the data model is complete.
  // True when the routine is present.
  bool BindComponentSelection();
  // Frees the library, after which its file can be deleted; every routine is absent again.
  void Unload();
  bool Loaded() const { return library_.Loaded(); }

  // False only when the routine is present and returns 0.
  bool AllowInstallation(platform::WindowHandle mainWindow);
  // The routine's text; nothing when the routine is absent.
  std::optional<std::string> GetSystemFolders();
  std::optional<std::string> GetInstallFolders();
  // Lets the routine change both flags; they stay as they are when it is absent or raises.
  void GetComponentSelection(const std::string& componentName, bool installedBefore, bool& selectable,
                             bool& selected);
  bool HasFinishDeployment() const { return finishDeployment_ != nullptr; }
  void FinishDeployment(const std::string& logPath);

 private:
  // The routines as the library exports them: 32-bit values, zero-terminated single-byte texts.
  using AllowInstallationRoutine = std::int32_t(CORVANE_WINAPI*)(std::uint32_t window);
  using FolderRoutine = void(CORVANE_WINAPI*)(char* buffer, std::int32_t size);
  using ComponentSelectionRoutine = void(CORVANE_WINAPI*)(const char* name, std::int32_t* selectable,
                                                         std::int32_t* selected, std::int32_t installedBefore);
  using FinishDeploymentRoutine = void(CORVANE_WINAPI*)(const char* logPath);

  std::optional<std::string> CallFolderRoutine(FolderRoutine routine, const char* name);

  platform::Library library_;
  AllowInstallationRoutine allowInstallation_ = nullptr;
  FolderRoutine getSystemFolders_ = nullptr;
  FolderRoutine getInstallFolders_ = nullptr;
  FinishDeploymentRoutine finishDeployment_ = nullptr;
  ComponentSelectionRoutine getComponentSelection_ = nullptr;
};

}  // namespace corvane
