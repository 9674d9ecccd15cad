/*
 * Asks the system about a drive and turns the answers into the three cells of a list row.
 * ReadDriveFacts leaves an optional empty or the free space negative for what it did not learn,
 * and DriveListRow chooses the form of the row from that alone. The first cell is more than
 * display: the drive screen reads the chosen drive back from it.
 */
#include "wizard/DriveList.h"

#include "folders/Paths.h"
#include "platform/DiskFree.h"
#include "platform/Drives.h"
#include "platform/Text.h"
#include "wizard/DiskSpace.h"

namespace corvane {
namespace {

// The volume name buffer holds 31 characters with the closing zero.
constexpr std::size_t kMaxLabelLength = 30;
constexpr const char* kNoSpaceText = "0.00 MB";

// A volume that can be read but whose free space cannot is shown as an unreadable one's.
std::string FreeSpaceText(std::int64_t freeSpace, char decimalSeparator) {
  if (freeSpace < 0) return kNoSpaceText;
  return SizeText(freeSpace, SizeUnitFor(freeSpace), decimalSeparator);
}

// Counts from 1 for A, so "e:\" gives 5; the root must start with a drive letter.
int DriveNumber(const std::string& root) {
  return static_cast<unsigned char>(platform::AnsiUpperCase(root.substr(0, 1))[0]) - 'A' + 1;
}

}  // namespace

bool ListsDriveType(std::uint32_t driveType, bool allDrives) {
  return allDrives || driveType == platform::dtRemovable;
}

TDriveFacts ReadDriveFacts(const std::string& root, bool ntPlatform) {
  TDriveFacts drive{.root = root};
  if (ntPlatform) drive.universalName = platform::UniversalName(root);
  if (!drive.universalName) drive.volumeLabel = platform::VolumeLabel(root);
  // A share is asked for its free space as well as a labelled volume. With neither name nor label
  // the question is skipped and freeSpace stays at -1.
  if (drive.universalName || drive.volumeLabel) drive.freeSpace = platform::DriveFreeSpace(DriveNumber(root));
  return drive;
}

std::vector<std::string> DriveListRow(const TDriveFacts& drive, const TMessageTable& messages,
                                      char decimalSeparator) {
  std::vector<std::string> row{DriveText(drive.root)};
  if (drive.universalName)
    row.push_back(*drive.universalName);
  else if (drive.volumeLabel)
    row.push_back(drive.volumeLabel->substr(0, kMaxLabelLength));
  else
    return {row[0], messages.Message(83), kNoSpaceText};
  row.push_back(FreeSpaceText(drive.freeSpace, decimalSeparator));
  return row;
}

std::string DriveText(const std::string& root) { return platform::AnsiUpperCase(RemoveTrailingBackslash(root)); }

}  // namespace corvane
