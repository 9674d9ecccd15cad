#pragma once
// An icon file, loaded once and shared by the images that show it and the form that takes it as
// its window icon.

#include <cstdint>
#include <memory>
#include <string>

namespace corvane::forms {

// What a realisation holds for a loaded icon: on Windows HICONs at the system's large and small
// icon sizes; headless nothing.
struct IconHandles {
  std::uintptr_t largeIcon = 0;
  std::uintptr_t smallIcon = 0;
};

class TIcon {
 public:
  // Raises Exception when the file is missing or not an icon file.
  static std::shared_ptr<const TIcon> LoadFromFile(const std::string& path);

  ~TIcon();
  TIcon(const TIcon&) = delete;
  TIcon& operator=(const TIcon&) = delete;

  const std::string& FileName() const { return fileName_; }
  const IconHandles& Handles() const { return handles_; }

 private:
  TIcon(std::string fileName, IconHandles handles) : fileName_(std::move(fileName)), handles_(handles) {}

  std::string fileName_;
  IconHandles handles_;
};

}  // namespace corvane::forms
