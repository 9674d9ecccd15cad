/*
 * Reads every packaged file and stored installer once, keeps none of the data, and reports what
 * cannot be read or differs from the file table. The installer list is built before the test
 * because its size goes into both the progress total and the summary line. A problem with one file
 * or installer is printed and counted and the next one follows. A missing volume ends the whole
 * run, since ReadProblem lets EMissingVolume through, and then no summary is printed.
 */
#include "tools/inspect/DataTest.h"

#include <vector>

#include "package/StoredBlob.h"
#include "tools/inspect/FileData.h"
#include "tools/inspect/Progress.h"

namespace corvane {
namespace {

struct TStoredInstaller {
  std::string what;
  std::int32_t offset;
  std::int32_t size;
};

// The installers the package stores, the .NET installer first; an offset below 1 stores none.
std::vector<TStoredInstaller> StoredInstallers(const TPrerequisites& prerequisites, const CodePage& codePage) {
  std::vector<TStoredInstaller> installers;
  // Both conditions must hold: an offset alone adds no .NET installer when the package asks for no
  // .NET version.
  if (prerequisites.dotNetVersions != 0 && prerequisites.dotNetInstallerOffset >= 1) {
    installers.push_back(
        {"the .NET installer", prerequisites.dotNetInstallerOffset, prerequisites.dotNetInstallerSize});
  }
  for (const auto& [name, component] : prerequisites.thirdParties) {
    if (component.installerOffset < 1) continue;
    installers.push_back({"the installer of prerequisite \"" + codePage.ToUtf8(name) + "\"", component.installerOffset,
                          component.installerSize});
  }
  return installers;
}

std::size_t TestAll(TPackageStream& package, const TPackageContents& contents, const CodePage& codePage,
                    const std::vector<TStoredInstaller>& installers, std::ostream& out) {
  const TPackagedFiles& files = contents.sections.files;
  TProgress progress("Testing", files.Count() + installers.size());
  for (std::uint16_t index = 0; index < files.Count(); ++index) {
    const std::string name = codePage.ToUtf8(files.FileName(index));
    progress.Step(name);
    TContentSum sum;
    std::string problem =
        ReadProblem([&] { ReadFileData(package, contents, index, [&](std::string_view piece) { sum.Add(piece); }); });
    // The sums are compared only after a complete read. After a failed one they cover just part of
    // the data, and the comparison would replace the real cause.
    if (problem.empty()) problem = DifferenceFromTable(files.At(index), sum);
    if (!problem.empty()) progress.Problem(out, "file " + std::to_string(index) + " \"" + name + "\": " + problem);
  }
  for (const TStoredInstaller& installer : installers) {
    progress.Step(installer.what);
    // An installer comes with an offset and a size but no checksum to compare, so the pieces are
    // dropped and the test is whether StreamStoredBlob gets through without raising.
    const std::string problem =
        ReadProblem([&] { StreamStoredBlob(package, installer.offset, installer.size, [](std::string_view) {}); });
    if (!problem.empty()) progress.Problem(out, installer.what + ": " + problem);
  }
  return progress.Problems();
}

}  // namespace

std::size_t TestPackageData(TPackageStream& package, const TPackageContents& contents, const CodePage& codePage,
                            std::ostream& out) {
  const std::vector<TStoredInstaller> installers = StoredInstallers(contents.sections.prerequisites, codePage);
  const std::size_t problems = TestAll(package, contents, codePage, installers, out);
  out << "Tested " << contents.sections.files.Count() << " files and " << installers.size() << " stored installers: "
      << (problems == 0 ? "all sound" : std::to_string(problems) + (problems == 1 ? " problem" : " problems")) << '\n';
  return problems;
}

}  // namespace corvane
