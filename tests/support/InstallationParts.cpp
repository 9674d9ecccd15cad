#include "support/InstallationParts.h"

#include <gtest/gtest.h>

#include "support/MachineFiles.h"

namespace corvane::test {

TPackagedFiles PackagedFileNames(std::initializer_list<std::string> names) {
  std::vector<TPackagedFile> files;
  for (const std::string& name : names) files.emplace_back().name = name;
  return TPackagedFiles(std::move(files), 0);
}

std::vector<std::string> InstallationParts::LogLines() {
  context.log.Close();
  const std::string text = ReadMachineFile(context.logPath);
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "the last line is ended";
  return lines;
}

}  // namespace corvane::test
