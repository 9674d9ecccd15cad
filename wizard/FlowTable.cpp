#include "wizard/FlowTable.h"

#include "folders/Paths.h"
#include "package/PackageHeader.h"
#include "platform/Text.h"

namespace corvane {
namespace {

TTransition FromWelcome(TTrigger trigger, const TFlowFacts& facts) {
  const bool removableOnly = facts.removableDriveMode == rdmRemovableOnly;
  switch (trigger) {
    case TTrigger::Install:
      if (removableOnly) return {TScreen::Drive};
      return {facts.licensePresent ? TScreen::License : TScreen::HandOver, true};
    case TTrigger::Readme:
      if (facts.readmePresent && facts.readmeInWindow) return {TScreen::Readme};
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

TTransition FromLicense(TTrigger trigger) {
  switch (trigger) {
    case TTrigger::LicenseYes:
      return {TScreen::HandOver};
    case TTrigger::LicenseNo:
      return {TScreen::End};
    case TTrigger::Back:
      return {TScreen::Welcome};
    default:
      return {TScreen::License};
  }
}

// Proceed keeps the selection; Back discards what was changed here.
TTransition FromComponents(TTrigger trigger, const TFlowFacts& facts) {
  switch (trigger) {
    case TTrigger::Proceed:
      return {facts.licensePresent ? TScreen::License : TScreen::HandOver, true};
    case TTrigger::Back:
      return {.to = TScreen::Welcome, .undoSelection = true};
    default:
      return {TScreen::Components};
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
    case TScreen::Components:
      return FromComponents(trigger, facts);
    default:
      return {from};
  }
}

bool ReadmeShownInWindow(const std::string& path) {
  const std::string fileName = ExtractFileName(path);
  const std::size_t dot = fileName.rfind('.');
  if (dot == std::string::npos) return false;
  const std::string extension = platform::AnsiLowerCase(fileName.substr(dot));
  return extension == ".txt" || extension == ".rtf";
}

}  // namespace corvane
