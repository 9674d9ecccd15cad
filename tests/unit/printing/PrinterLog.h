#pragma once
// A machine with one printer of round numbers, and what its printer.log says was printed.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace corvane::test {

// 100 pixels per inch, a sheet of 850 × 1400 printed from its corner, characters 10 wide and
// lines 18 + 2 high in 10 points: with margins of an inch, 65 characters and 60 lines fit.
// `printerKeys` (lines "key=value\n") change some of these.
std::string MachineIniWithPrinter(const std::string& printerKeys = "");

// Every record of the machine's printer.log.
std::vector<nlohmann::json> PrinterLog();
// The records of the job started last.
std::vector<nlohmann::json> LastJob();
// The texts of the job's records, in order; only those of `page` when it is not 0.
std::vector<std::string> Texts(const std::vector<nlohmann::json>& job, int page = 0);
// The records of one event ("page", "text", ...).
std::vector<nlohmann::json> Events(const std::vector<nlohmann::json>& job, const std::string& event);

}  // namespace corvane::test
