#include "package/ComponentSelection.h"

namespace corvane {
namespace {

// One pass from the last component to the first; true when it made a component required.
bool MarkDependencies(std::vector<TComponentData>& components) {
  bool changed = false;
  for (auto component = components.rbegin(); component != components.rend(); ++component) {
    if (!component->selected && !component->required) continue;
    for (auto dependency = component->dependencies.rbegin(); dependency != component->dependencies.rend();
         ++dependency) {
      TComponentData& needed = components[*dependency];
      if (needed.required) continue;
      needed.required = true;
      changed = true;
    }
  }
  return changed;
}

}  // namespace

void UpdateRequiredComponents(std::vector<TComponentData>& components) {
  for (TComponentData& component : components) component.required = false;
  while (MarkDependencies(components)) {
  }
}

}  // namespace corvane
