/*
 * Shows one box per call and returns no answer, so the caller itself must check for the volume
 * file afterwards.
 */
#include "wizard/VolumePrompt.h"

namespace corvane {
namespace {

constexpr std::size_t kMessageInsertVolume = 50;

}  // namespace

void PromptForVolume(const TMessageTable& messages, std::int64_t volume, platform::WindowHandle owner,
                     const std::string& caption) {
  platform::ShowMessageBox(owner, messages.Format(kMessageInsertVolume, {volume}), caption.c_str(), platform::mbOk);
}

}  // namespace corvane
