/*
 * Decides the next screen from the current one, the button pressed and the facts. NextScreen
 * passes most screens on to a function of their own, and the TTransition that comes back names the
 * target along with any extra work, which is left to the caller. Nothing is remembered between
 * calls, so the facts must be up to date at each press. A button that has no meaning on a screen
 * gives that same screen again.
 */
#include "wizard/FlowTable.h"

#include "folders/Paths.h"
#include "package/PackageHeader.h"
#include "platform/Text.h"

namespace corvane {
namespace {

// Proceed from a screen that leaves the components as they are: the disk-space check, then the
// licence or the hand-over.
TTransition TowardsHandOver(const TFlowFacts& facts) {
  // The disk-space check is asked for in both cases, with or without a licence.
  return {facts.licensePresent ? TScreen::License : TScreen::HandOver, true};
}

// The advanced and the removable-drive ways lead to the component screen listing everything.
constexpr TTransition kExtendedComponents{.to = TScreen::Components, .extendedComponents = true};

TTransition FromWelcome(TTrigger trigger, const TFlowFacts& facts) {
  const bool removableOnly = facts.removableDriveMode == rdmRemovableOnly;
  switch (trigger) {
    case TTrigger::Install:
      // No disk-space check yet, as the drive is still to be chosen; it comes with a later
      // Proceed, from the drive screen or from the component screen.
      if (removableOnly) return {TScreen::Drive};
      return TowardsHandOver(facts);
    case TTrigger::Readme:
      if (facts.readmePresent && facts.readmeInWindow) return {TScreen::Readme};
      // The flow stays on the welcome screen either way; the third member asks for the shell only
      // when there is a readme to open.
      return {TScreen::Welcome, false, facts.readmePresent};
    case TTrigger::Components:
      return {facts.removableDriveMode == rdmNormalOrRemovable ? TScreen::Drive : TScreen::Components};
    case TTrigger::Advanced:
      return {TScreen::Folders};
    case TTrigger::Exit:
      return {TScreen::End};
    default:
      return {TScreen::Welcome};
  }
}

TTransition FromDrive(TTrigger trigger, const TFlowFacts& facts) {
  switch (trigger) {
    case TTrigger::Back:
      return {TScreen::Welcome};
    case TTrigger::Proceed:
      // With nothing to select, the component screen is skipped and the disk-space check,
      // otherwise made on leaving that screen, is asked for here.
      if (facts.anySelectableComponent) return kExtendedComponents;
      return TowardsHandOver(facts);
    default:
      return {TScreen::Drive};
  }
}

// Back to the last advanced screen that has something to show.
TScreen LastAdvancedScreen(const TFlowFacts& facts) {
  // File types come after the folders on the way forward, so they are tried first on the way back.
  if (facts.anyFileType) return TScreen::FileTypes;
  return facts.anySpecialFolder ? TScreen::Folders : TScreen::Welcome;
}

TTransition FromFolders(TTrigger trigger, const TFlowFacts& facts) {
  switch (trigger) {
    case TTrigger::Back:
      return {TScreen::Welcome};
    case TTrigger::Proceed:
      return facts.anyFileType ? TTransition{TScreen::FileTypes} : kExtendedComponents;
    default:
      return {TScreen::Folders};
  }
}

TTransition FromFileTypes(TTrigger trigger, const TFlowFacts& facts) {
  switch (trigger) {
    case TTrigger::Back:
      return {facts.anySpecialFolder ? TScreen::Folders : TScreen::Welcome};
    case TTrigger::Proceed:
      return kExtendedComponents;
    default:
      return {TScreen::FileTypes};
  }
}

// Proceed keeps the selection; Back discards what was changed here.
TTransition FromComponents(TTrigger trigger, const TFlowFacts& facts) {
  switch (trigger) {
    case TTrigger::Proceed:
      return TowardsHandOver(facts);
    case TTrigger::Back:
      // Tested before removableDrivePath, so the advanced way decides when both facts are set.
      if (facts.componentsFromAdvanced) return {.to = LastAdvancedScreen(facts), .undoSelection = true};
      return {.to = facts.removableDrivePath ? TScreen::Drive : TScreen::Welcome, .undoSelection = true};
    default:
      return {TScreen::Components};
  }
}

TTransition FromLicense(TTrigger trigger) {
  switch (trigger) {
    case TTrigger::LicenseYes:
      return {TScreen::HandOver};
    case TTrigger::LicenseNo:
      return {TScreen::End};
    case TTrigger::Back:
      // Back goes to the welcome screen even when the component screen led here, and it does not
      // ask for the selection to be undone.
      return {TScreen::Welcome};
    default:
      return {TScreen::License};
  }
}

}  // namespace

TTransition NextScreen(TScreen from, TTrigger trigger, const TFlowFacts& facts) {
  switch (from) {
    case TScreen::Welcome:
      return FromWelcome(trigger, facts);
    case TScreen::Readme:
      return {trigger == TTrigger::Back ? TScreen::Welcome : TScreen::Readme};
    case TScreen::License:
      return FromLicense(trigger);
    case TScreen::Drive:
      return FromDrive(trigger, facts);
    case TScreen::Components:
      return FromComponents(trigger, facts);
    case TScreen::Folders:
      return FromFolders(trigger, facts);
    case TScreen::FileTypes:
      return FromFileTypes(trigger, facts);
    default:
      return {from};
  }
}

bool ReadmeShownInWindow(const std::string& path) {
  // The folder part is removed first, so that a dot in it is not taken for the start of an
  // extension: "C:\v1.txt\readme" has none and goes to the shell.
  const std::string fileName = ExtractFileName(path);
  const std::size_t dot = fileName.rfind('.');
  if (dot == std::string::npos) return false;
  // Only the last dot counts: "readme.txt.doc" gives ".doc", while "README.TXT" gives ".txt".
  const std::string extension = platform::AnsiLowerCase(fileName.substr(dot));
  return extension == ".txt" || extension == ".rtf";
}

}  // namespace corvane
