/*
 * Reads shell.log anew on each call and parses every line as one JSON request, in the order
 * written.
 */
#pragma once
// What the machine's shell.log says was opened.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/host/Machine.h"

namespace corvane {

inline std::vector<nlohmann::json> ShellRequests() {
  std::vector<nlohmann::json> requests;
  // If the log does not exist, the first getline fails and the list stays empty, which tests use
  // to show that nothing was opened.
  std::ifstream log(platform::host::MachineFolder() + "/shell.log");
  for (std::string line; std::getline(log, line);) requests.push_back(nlohmann::json::parse(line));
  return requests;
}

}  // namespace corvane
