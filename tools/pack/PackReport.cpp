/*
 * Draws the progress line on stderr and words the closing summary. The function from Callback
 * passes the writer's reports to Show, which limits how often it redraws; Clear wipes the line so
 * that later output starts on an empty one.
 */
#include "tools/pack/PackReport.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>

namespace corvane {

namespace {

constexpr auto kRedrawInterval = std::chrono::milliseconds(200);

std::string Counted(std::uint64_t count, const std::string& one, const std::string& more) {
  return std::to_string(count) + " " + (count == 1 ? one : more);
}

// Decimal megabytes: 1500000 bytes read "1.5 MB".
std::string Megabytes(std::uint64_t bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / 1e6);
  return text;
}

}  // namespace

WriteProgress PackProgress::Callback() {
  if (!::isatty(STDERR_FILENO)) return {};
  // The function holds a pointer to this object, which must outlive it.
  return [this](std::size_t written, std::size_t total, std::uint64_t bytesOut) { Show(written, total, bytesOut); };
}

void PackProgress::Show(std::size_t written, std::size_t total, std::uint64_t bytesOut) {
  const auto now = std::chrono::steady_clock::now();
  // The final report is drawn however soon it comes. The first one is too, since next_ starts at
  // the clock's epoch.
  if (now < next_ && written < total) return;
  next_ = now + kRedrawInterval;
  // The escape sequence erases what a longer earlier line left behind.
  std::cerr << "\rcorvane-pack: " << written << " of " << total << " files, " << Megabytes(bytesOut) << "\x1b[K"
            << std::flush;
  shown_ = true;
}

void PackProgress::Clear() {
  if (shown_) std::cerr << "\r\x1b[K" << std::flush;
  shown_ = false;
}

std::string PackSummary(const PackageSpec& spec, const PackageLayout& layout, double seconds) {
  // Support files have an entry here too, so they are counted.
  const std::uint64_t files = layout.dataOffsets.size();
  char time[32];
  std::snprintf(time, sizeof time, "%.1f s", seconds);
  return "wrote " + (layout.volumes.empty() ? std::string() : layout.volumes.front().string()) + ": " +
         Counted(files, "file", "files") + " in " + Counted(spec.components.size(), "component", "components") + ", " +
         Counted(layout.volumes.size(), "volume", "volumes") + ", " + std::to_string(layout.uncompressedSize) +
         " bytes in, " + std::to_string(layout.size) + " bytes out, " + time;
}

}  // namespace corvane
