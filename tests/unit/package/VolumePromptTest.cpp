/*
 * Checks the message box that asks for a volume by reading it back from the machine's dialog log,
 * where each box is one line of JSON.
 */
#include "wizard/VolumePrompt.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/host/Machine.h"
#include "unit/package/PackageFixture.h"

namespace corvane {
namespace {

using VolumePromptTest = test::MachineTest;

TEST_F(VolumePromptTest, ShowsMessage50WithTheVolumeNumberAndOnlyAnOkButton) {
  // Fifty line breaks put the text at index 50, counted from 0. "%d" becomes 3 and "%%" a single
  // percent sign.
  const TMessageTable messages(std::string(50, '\n') + "Please insert volume %d of 100%%.\nnext");
  PromptForVolume(messages, 3, 0, "Acme Rocket Setup");

  std::ifstream log(platform::host::MachineFolder() + "/dialogs.log");
  std::string line;
  ASSERT_TRUE(std::getline(log, line));
  const nlohmann::json box = nlohmann::json::parse(line);
  EXPECT_EQ(box["caption"], "Acme Rocket Setup");
  EXPECT_EQ(box["text"], "Please insert volume 3 of 100%.");
  EXPECT_EQ(box["buttons"], "ok");
  EXPECT_FALSE(std::getline(log, line)) << "more than one box";
}

}  // namespace
}  // namespace corvane
