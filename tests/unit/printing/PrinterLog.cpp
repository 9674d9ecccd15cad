/*
 * Provides the text of a machine.ini with one printer and reads back what that printer logged. A
 * test sets up the machine with the text, prints, takes the records of the newest job and narrows
 * them down by event or page. The log holds one JSON object per line and is read again on each
 * call, so a result shows the state at that moment.
 */
#include "PrinterLog.h"

#include <fstream>

#include "platform/host/Machine.h"

namespace corvane::test {

std::string MachineIniWithPrinter(const std::string& printerKeys) {
  // The first line of a key counts: the changes come first.
  return "[printers]\nLaser\n\n[printer Laser]\n" + printerKeys +
         "pixels_per_inch_x=100\npixels_per_inch_y=100\npage_width=850\npage_height=1400\noffset_x=0\noffset_y=0\n"
         "char_width=10\ntext_height=18\nexternal_leading=2\n";
}

std::vector<nlohmann::json> PrinterLog() {
  std::vector<nlohmann::json> records;
  // If no log exists the stream fails to open, the loop ends at once and the result is empty,
  // which tests use to show that no job was started.
  std::ifstream log(platform::host::MachineFolder() + "/printer.log");
  for (std::string line; std::getline(log, line);) records.push_back(nlohmann::json::parse(line));
  return records;
}

std::vector<nlohmann::json> LastJob() {
  const std::vector<nlohmann::json> log = PrinterLog();
  std::string job;
  // Each start record overwrites the previous one, so the last job remains. The records are const,
  // so "event" and "job" must be present in each of them.
  for (const auto& record : log)
    if (record["event"] == "start") job = record["job"];
  std::vector<nlohmann::json> records;
  for (const auto& record : log)
    if (record["job"] == job) records.push_back(record);
  return records;
}

// Page 0 stands for all pages, and the comparison with the record's page is then skipped.
std::vector<std::string> Texts(const std::vector<nlohmann::json>& job, int page) {
  std::vector<std::string> texts;
  for (const auto& record : Events(job, "text"))
    if (page == 0 || record["page"] == page) texts.push_back(record["text"]);
  return texts;
}

std::vector<nlohmann::json> Events(const std::vector<nlohmann::json>& job, const std::string& event) {
  std::vector<nlohmann::json> records;
  for (const auto& record : job)
    if (record["event"] == event) records.push_back(record);
  return records;
}

}  // namespace corvane::test
