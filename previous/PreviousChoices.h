#pragma once
// The earlier installation's choices become this one's defaults: its folders, its components and
// the file associations it saved.

#include "folders/SpecialFolders.h"
#include "previous/PreviousLog.h"
#include "package/TesselTypes.h"

namespace corvane {

void TakeOverFolders(const std::vector<TLoggedFolder>& logged, TSpecialFolders& folders);
// Then recomputes the required flags.
void TakeOverComponents(const std::vector<TLoggedComponent>& logged, std::vector<TComponentData>& components);
void TakeOverFileTypes(const std::vector<TLoggedFileType>& logged, std::vector<TListEntry<TFileType>>& fileTypes);

}  // namespace corvane
