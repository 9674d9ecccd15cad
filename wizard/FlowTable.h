#pragma once
// Which screen a button leads to: a function of the screen it is pressed on and a few facts of
// the package, so that the flow is tested as a table without a form.

#include <cstdint>
#include <string>

namespace corvane {

enum class TScreen { Welcome, Readme, License, Components, Drive, Folders, FileTypes, HandOver, End };

enum class TTrigger { Install, Readme, Components, Advanced, Exit, Back, Proceed, LicenseYes, LicenseNo };

struct TFlowFacts {
  std::uint8_t removableDriveMode = 0;
  bool readmePresent = false;
  bool readmeInWindow = false;  // a text or rich-text readme, which the readme screen shows
  bool licensePresent = false;
  bool anySelectableComponent = false;
  bool removableDrivePath = false;  // the user is on or past the drive screen
  bool anySpecialFolder = false;
  bool anyFileType = false;              // one that the file-type screen offers
  bool componentsFromAdvanced = false;  // the component screen was reached through the advanced screens
};

struct TTransition {
  TScreen to;                        // the screen itself: the flow stays
  bool checkDiskSpace = false;       // first; declining the question keeps the flow where it is
  bool openReadmeWithShell = false;  // the shell shows a readme of another type
  bool extendedComponents = false;   // the component screen lists every component with something to install
  bool undoSelection = false;        // the component screen's changes are discarded
};

TTransition NextScreen(TScreen from, TTrigger trigger, const TFlowFacts& facts);

// The readme screen shows ".txt" and ".rtf" files (in any case); the shell opens the others.
bool ReadmeShownInWindow(const std::string& path);

}  // namespace corvane
