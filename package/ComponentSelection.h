#pragma once
// The selection rules of the components: a selected or required component makes every component
// it depends on required, without touching their own selection.

#include <vector>

#include "package/TesselTypes.h"

namespace corvane {

// Recomputes every component's required flag from the selection and the dependencies.
void UpdateRequiredComponents(std::vector<TComponentData>& components);

}  // namespace corvane
