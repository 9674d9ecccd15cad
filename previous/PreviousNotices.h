#pragma once
// What the welcome screen says about an earlier installation, and whether the update-only rule
// lets this package install: decided from the package and the log's header alone.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "previous/PreviousLog.h"
#include "package/MessageTable.h"
#include "package/TesselTypes.h"

namespace corvane {

enum class TWelcomeButton { Install, Components, Exit };

struct TPreviousNotices {
  bool refused = false;
  std::vector<std::string> notices;  // in their order on the screen
  std::string installHintSuffix;     // appended to the button's hint
  std::string componentsHintSuffix;
  TWelcomeButton defaultButton = TWelcomeButton::Install;
  std::optional<TWelcomeButton> focusedButton;  // nothing leaves the focus where it is
  bool buttonsDisabled = false;  // install, components and advanced options
};

struct TPackageRelease {
  std::int64_t releaseDate = 0;
  const TUpdateRule& updateRule;
  bool anySelectableComponent = false;
};

// `earlier` is nothing when no earlier installation was found or its log's header was unreadable.
TPreviousNotices DecidePreviousNotices(const TPackageRelease& package, const std::optional<TEarlierRelease>& earlier,
                                       const TMessageTable& messages);

}  // namespace corvane
