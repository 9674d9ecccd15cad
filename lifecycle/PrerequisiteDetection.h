#pragma once
// Whether a prerequisite component is installed, by the registry value and the file the package
// names for it.

#include <optional>
#include <string>

#include "folders/PlaceholderExpander.h"
#include "package/TesselTypes.h"
#include "platform/Registry.h"

namespace corvane {

struct TDetectionKey {
  platform::RegKey root;
  std::string subKey;
};

// The root is recognised by the start of the path, whatever its case, among the five full root
// names (an abbreviation such as HKLM is none); the subkey follows after one separator.
std::optional<TDetectionKey> SplitDetectionKey(const std::string& path);

// A component that names a registry key or a detection file can be detected.
bool HasDetection(const T3rdParty& component);

// The key opens (and the value reads, matching the expected data when there is one), and the
// detection file, its placeholders expanded, exists. A component without either counts as
// installed.
bool IsPrerequisiteInstalled(const T3rdParty& component, const TPlaceholderExpander& expander);

}  // namespace corvane
