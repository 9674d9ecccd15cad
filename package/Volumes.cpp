#include "package/Volumes.h"

namespace corvane {

TVolumePosition LocateOffset(std::int64_t offset, std::int64_t volumeSize) {
  if (volumeSize <= 0) return {1, offset};
  return {offset / volumeSize + 1, offset % volumeSize};
}

std::string VolumeFileName(const std::string& packagePath, std::int64_t volume) {
  if (volume == 1) return packagePath;
  std::string number = std::to_string(volume);
  if (number.size() < 3) number.insert(0, 3 - number.size(), '0');

  // Only a dot inside the file name starts an extension, not one in a folder name.
  const std::size_t nameStart = packagePath.find_last_of("\\/:") + 1;  // npos + 1 is 0
  const std::size_t dot = packagePath.rfind('.');
  const bool hasExtension = dot != std::string::npos && dot >= nameStart;
  return packagePath.substr(0, hasExtension ? dot : packagePath.size()) + "." + number;
}

}  // namespace corvane
