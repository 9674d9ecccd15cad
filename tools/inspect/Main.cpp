// corvane-inspect: reads a setup package and prints what it holds. Bad input ends with one line on
// stderr and exit code 1, as do problems that --test and --extract find (one line each on
// stdout); a wrong command line ends with the usage and exit code 2.

#include <algorithm>
#include <functional>
#include <iostream>

#include "package/PackageContents.h"
#include "package/PackageErrors.h"
#include "tools/inspect/DataTest.h"
#include "tools/inspect/Extraction.h"
#include "tools/inspect/InfoReport.h"
#include "tools/inspect/InspectCommand.h"
#include "tools/inspect/InspectedPackage.h"
#include "tools/inspect/JsonReport.h"
#include "tools/inspect/ListReport.h"
#include "tools/inspect/ManifestRewrite.h"

namespace {

using namespace corvane;

constexpr int kExitProblems = 1;
constexpr int kExitUsage = 2;

std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return text;
}

int ReportFailure(const TInspectCommand& command, const std::string& what) {
  std::cerr << "corvane-inspect: " << command.packagePath << ": " << OneLine(what) << '\n';
  return kExitProblems;
}

// A report reads all it needs before it prints, so that bad input leaves only the error line; it
// returns the number of problems it found in the data.
using TReport = std::function<std::size_t(TPackageStream&, const TPackageContents&, const CodePage&)>;

TReport ReportFor(const TInspectCommand& command) {
  auto printing = [](void (*print)(const TPackageContents&, const CodePage&, std::ostream&)) {
    return [print](TPackageStream&, const TPackageContents& contents, const CodePage& codePage) {
      print(contents, codePage, std::cout);
      return std::size_t{0};
    };
  };
  switch (command.mode) {
    case TInspectMode::List:
      return printing(PrintList);
    case TInspectMode::Json:
      return printing(PrintJson);
    case TInspectMode::Test:
      return [](TPackageStream& package, const TPackageContents& contents, const CodePage& codePage) {
        return TestPackageData(package, contents, codePage, std::cout);
      };
    case TInspectMode::Extract:
      return [folder = command.targetFolder](TPackageStream& package, const TPackageContents& contents,
                                              const CodePage& codePage) {
        return ExtractPackage(package, contents, codePage, folder, std::cout);
      };
    case TInspectMode::Manifest:
      return [folder = command.targetFolder](TPackageStream& package, const TPackageContents& contents,
                                             const CodePage& codePage) {
        RewriteAsManifest(package, contents, codePage, folder);
        return std::size_t{0};
      };
    case TInspectMode::Info:
    case TInspectMode::Help:
    case TInspectMode::Version:
      break;
  }
  return [](TPackageStream& package, const TPackageContents& contents, const CodePage& codePage) {
    PrintInfo(ReadFirstStageOf(package), contents, codePage, std::cout);
    return std::size_t{0};
  };
}

int Run(const TInspectCommand& command) {
  try {
    const CodePage codePage(command.codePage);
    TPackageStream package = OpenInspectedPackage(command.packagePath);
    const TPackageContents contents = ReadPackageContents(package);
    return ReportFor(command)(package, contents, codePage) == 0 ? 0 : kExitProblems;
  } catch (const ECorruptPackage& error) {
    if (!StartsAsSetupPackage(command.packagePath))
      return ReportFailure(command, "not a setup package (no first stage of one, and no package data after it)");
    return ReportFailure(command, ProblemText(error));
  } catch (const std::exception& error) {
    return ReportFailure(command, ProblemText(error));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<TInspectCommand> command = ParseInspectCommand({argv + std::min(argc, 1), argv + argc});
  if (!command) {
    std::cerr << kInspectUsage;
    return kExitUsage;
  }
  if (command->mode == TInspectMode::Help) {
    std::cout << kInspectUsage;
    return 0;
  }
  if (command->mode == TInspectMode::Version) {
    std::cout << "corvane-inspect " << CORVANE_VERSION << "\n";
    return 0;
  }
  return Run(*command);
}
