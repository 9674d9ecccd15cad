/*
 * Binds the optional routines of a loaded library to function pointers and calls them through one
 * guarded path. A null pointer stands for an absent routine, and each call tests for it before
 * anything else. Load binds four routines at once, while GetComponentSelection needs its own
 * binding call first. Errors raised as Exception end in CallRoutine, which shows them and returns
 * false, so that each caller picks its own fallback result.
 */
#include "wizard/SupportDll.h"

#include <functional>
#include <vector>

#include "platform/Errors.h"
#include "platform/GuardedCall.h"
#include "platform/forms/Forms.h"

namespace corvane {

namespace {

constexpr std::int32_t kFolderBufferSize = 32768;

// A boolean as the library's runtime passes one: -1 for true.
std::int32_t RoutineBool(bool value) { return value ? -1 : 0; }

void ShowRoutineError(const char* routine, const std::string& message) {
  forms::Application().MessageBox(
      std::string("An error occurred while calling the routine ") + routine + "() in the support DLL: \r" + message,
      "Corvane Setup", platform::mbOk | platform::mbIconError);
}

// Runs one call of the named routine; false when it raised, which has then been shown.
bool CallRoutine(const char* routine, const std::function<void()>& call) {
  // Only Exception and types derived from it are caught; anything else thrown would pass through
  // to the caller.
  try {
    platform::GuardedCall(call);
    return true;
  } catch (const Exception& error) {
    ShowRoutineError(routine, error.what());
    return false;
  }
}

}  // namespace

void TSupportDll::Load(const std::string& path) {
  // Clears the earlier bindings, including GetComponentSelection, which Load does not bind again
  // and which would otherwise still point into the old library.
  Unload();
  library_ = platform::Library(path);
  allowInstallation_ = library_.Find<AllowInstallationRoutine>("AllowInstallation");
  getSystemFolders_ = library_.Find<FolderRoutine>("GetSystemFolders");
  getInstallFolders_ = library_.Find<FolderRoutine>("GetInstallFolders");
  finishDeployment_ = library_.Find<FinishDeploymentRoutine>("FinishDeployment");
}

bool TSupportDll::BindComponentSelection() {
  getComponentSelection_ = library_.Find<ComponentSelectionRoutine>("GetComponentSelection");
  return getComponentSelection_ != nullptr;
}

void TSupportDll::Unload() {
  // The pointers lead into the library's code, so all of them are cleared before it is freed.
  allowInstallation_ = nullptr;
  getSystemFolders_ = nullptr;
  getInstallFolders_ = nullptr;
  finishDeployment_ = nullptr;
  getComponentSelection_ = nullptr;
  library_.Unload();
}

bool TSupportDll::AllowInstallation(platform::WindowHandle mainWindow) {
  if (allowInstallation_ == nullptr) return true;
  std::int32_t result = 1;
  const bool completed =
      CallRoutine("AllowInstallation", [&] { result = allowInstallation_(static_cast<std::uint32_t>(mainWindow)); });
  // A routine that raised counts as permission, whatever it left in result; otherwise only 0
  // refuses.
  return !completed || result != 0;
}

std::optional<std::string> TSupportDll::GetSystemFolders() {
  return CallFolderRoutine(getSystemFolders_, "GetSystemFolders");
}

std::optional<std::string> TSupportDll::GetInstallFolders() {
  return CallFolderRoutine(getInstallFolders_, "GetInstallFolders");
}

std::optional<std::string> TSupportDll::CallFolderRoutine(FolderRoutine routine, const char* name) {
  if (routine == nullptr) return std::nullopt;
  // Zero-filled, so a routine that writes nothing yields an empty text. With the last byte kept
  // for the terminator, at most 32767 characters come back.
  std::vector<char> buffer(kFolderBufferSize, '\0');
  if (!CallRoutine(name, [&] { routine(buffer.data(), kFolderBufferSize); })) return std::string();
  // The text ends within the buffer even when the routine filled it to the last byte.
  buffer.back() = '\0';
  return std::string(buffer.data());
}

void TSupportDll::GetComponentSelection(const std::string& componentName, bool installedBefore, bool& selectable,
                                        bool& selected) {
  if (getComponentSelection_ == nullptr) return;
  // The routine works on 32-bit copies. If it changes one value and then raises, the early return
  // below leaves both of the caller's flags untouched. On success, any value other than 0 counts
  // as true, not just -1.
  std::int32_t selectableValue = RoutineBool(selectable);
  std::int32_t selectedValue = RoutineBool(selected);
  if (!CallRoutine("GetComponentSelection", [&] {
        getComponentSelection_(componentName.c_str(), &selectableValue, &selectedValue, RoutineBool(installedBefore));
      })) {
    return;
  }
  selectable = selectableValue != 0;
  selected = selectedValue != 0;
}

void TSupportDll::FinishDeployment(const std::string& logPath) {
  if (finishDeployment_ == nullptr) return;
  CallRoutine("FinishDeployment", [&] { finishDeployment_(logPath.c_str()); });
}

}  // namespace corvane
