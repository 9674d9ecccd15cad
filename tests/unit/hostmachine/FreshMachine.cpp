/*
 * Gives each test a temporary machine folder, makes it the current machine and removes it at the
 * end, with helpers that write and read whole files as bytes.
 */
#include "FreshMachine.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/host/Machine.h"

namespace corvane::platform::host {

void FreshMachine::SetUp() {
  // mkdtemp replaces the six X in place, so it needs writable text; afterwards pattern holds the
  // real folder name.
  std::string pattern = (std::filesystem::temp_directory_path() / "corvane-machine-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  folder_ = pattern;
  UseMachine(folder_);
}

void FreshMachine::TearDown() { std::filesystem::remove_all(folder_); }

void FreshMachine::WriteText(const std::string& linuxPath, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(linuxPath).parent_path());
  std::ofstream(linuxPath, std::ios::binary) << text;
}

std::string FreshMachine::ReadText(const std::string& linuxPath) {
  std::ostringstream text;
  // An empty or unopened file inserts nothing, so both come back as an empty string; a test that
  // must tell them apart has to ask for existence.
  text << std::ifstream(linuxPath, std::ios::binary).rdbuf();
  return text.str();
}

}  // namespace corvane::platform::host
