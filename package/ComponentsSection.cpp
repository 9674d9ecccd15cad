/*
 * Decodes the component list: a count byte, then one compressed block per component. A record
 * holds a flags byte, a name and a dependency list that each follow their own length byte, and a
 * description that takes up the rest.
 */
#include "package/ByteCursor.h"
#include "package/SectionBlocks.h"
#include "package/SectionGuard.h"
#include "package/Sections.h"
#include "package/TextLineRules.h"

namespace corvane {

TComponentData DecodeComponent(std::string_view record, std::size_t index, std::size_t componentCount) {
  TByteCursor cursor(record, "the record of component " + std::to_string(index));
  TComponentData component;
  const std::uint8_t flags = cursor.ReadByte();
  component.selected = (flags & cfSelected) != 0;
  component.selectable = (flags & cfSelectable) != 0;
  component.name = cursor.ReadBytes(cursor.ReadByte());
  if (!IsSingleLine(component.name)) cursor.Fail("the name holds a line break");
  const std::string_view dependencies = cursor.ReadBytes(cursor.ReadByte());
  for (const char dependency : dependencies) {
    // Where char is signed, a stored index of 200 would turn negative; the cast keeps it at 200.
    const auto required = static_cast<std::uint8_t>(dependency);
    // UpdateRequiredComponents indexes the component list with these numbers unchecked, so one
    // outside it must be refused here. The total is used because a component may depend on one
    // that comes later.
    if (required >= componentCount) {
      cursor.Fail("dependency " + std::to_string(required) + " names no component (there are " +
                  std::to_string(componentCount) + ")");
    }
    component.dependencies.push_back(required);
  }
  component.description = cursor.ReadRest();
  return component;
}

std::vector<TComponentData> ReadComponents(TPackageStream& package) {
  return ReadSection("components", [&] {
    const std::size_t count = package.ReadByte();
    std::vector<TComponentData> components;
    for (std::size_t index = 0; index < count; ++index) {
      components.push_back(DecodeComponent(package.ReadCompressedBlock(), index, count));
    }
    return components;
  });
}

}  // namespace corvane
