#pragma once
// What the component tree shows and allows, as plain functions of a component's flags and
// folders, so that the rules are tested without a tree.

#include "package/PackagedFiles.h"
#include "package/TesselTypes.h"

namespace corvane {

// The pictures of the tree's images (forms::ComponentImages).
enum TComponentImage { ciPackage, ciFolder, ciOpenFolder, ciFile, ciShortcut, ciWebShortcut };
// The pictures of its check states (forms::CheckStateImages); 0 is never shown.
enum TCheckState { csBlank = 1, csTicked = 2, csGreyBox = 3, csGreyTick = 4, csCrossed = 5 };

// Required first: a needed component shows the grey tick whatever its own flags say; a
// selectable one that the user cleared shows the red cross when the earlier installation had it.
TCheckState CheckStateOf(const TComponentData& component);

// Only a selectable component that nothing requires changes when the user toggles it.
bool UserMayToggle(const TComponentData& component);

// Whether the component's folders hold an item to install. Onto a removable drive only files are
// copied, so shortcuts and web shortcuts do not count there. Malformed folder contents raise
// ECorruptPackage.
bool HasSomethingToInstall(const TComponentData& component, const TPackagedFiles& files, bool removableDrivePath);

}  // namespace corvane
