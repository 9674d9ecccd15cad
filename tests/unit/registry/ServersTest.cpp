/*
 * Checks how files on the register list are registered: type libraries through a RegisterTypeLib
 * request, other servers through a silent regsvr32. The machine's request log shows what was asked
 * for, and the installation log shows what succeeded.
 */
#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "engine/Servers.h"
#include "folders/Paths.h"
#include "platform/Errors.h"
#include "support/MachineFiles.h"
#include "tests/fixtures/typelib/TypeLibraryFixtures.h"

namespace corvane::test {
namespace {

const std::string kFolder = std::string(kAppFolder) + "\\";

// ordered_json keeps the fields in the order given, which matters because the requests are
// compared as text.
std::string RegsvrRequest(const std::string& path) {
  return nlohmann::ordered_json{{"request", "CreateProcess"}, {"command", "regsvr32 /s \"" + path + "\""}}.dump();
}

std::string TypeLibraryRequest(const std::string& path) {
  return nlohmann::ordered_json{{"request", "RegisterTypeLib"}, {"file", path}, {"helpFolder", kFolder}}.dump();
}

using ServersTest = EngineTest;

// The capital .TLB is still taken for a type library. Broken.tlb causes no request and no log
// line, and does not keep Second.ocx behind it from being registered.
TEST_F(ServersTest, RegistersTypeLibrariesAndServersAndLogsThoseThatRegistered) {
  const std::string server = kFolder + "Helper.dll";
  const std::string typeLibrary = kFolder + "Types.TLB";
  const std::string broken = kFolder + "Broken.tlb";
  const std::string control = kFolder + "Second.ocx";
  WriteMachineFile(typeLibrary, ReadMachineFile(SoundTypeLibraryPath()));
  WriteMachineFile(broken, "not a type library");
  context.registerList = {server, typeLibrary, broken, control};

  RegisterServers(context);

  EXPECT_EQ(ShellRequests(),
            (std::vector<std::string>{RegsvrRequest(server), TypeLibraryRequest(typeLibrary), RegsvrRequest(control)}));
  EXPECT_EQ(parts.LogLines(), (std::vector<std::string>{server, typeLibrary, control, "%%%"}));
}

TEST_F(ServersTest, DamagedTypeLibrariesAreLeftOut) {
  std::vector<std::string> damaged = DamagedTypeLibraryPaths();
  damaged.push_back(NamesCutShortTypeLibraryPath());
  for (const std::string& fixture : damaged) {
    const std::string path = kFolder + ExtractFileName(fixture);
    WriteMachineFile(path, ReadMachineFile(fixture));
    context.registerList.push_back(path);
  }

  RegisterServers(context);

  EXPECT_TRUE(ShellRequests().empty());
  EXPECT_EQ(parts.LogLines(), (std::vector<std::string>{"%%%"}));
}

// Called directly, RegisterTypeLibrary raises the error that RegisterServers passes over.
TEST_F(ServersTest, ATypeLibraryThatCannotBeRegisteredRaisesTheRuntimesText) {
  const std::string broken = kFolder + "Broken.tlb";
  WriteMachineFile(broken, "not a type library");

  try {
    RegisterTypeLibrary(broken);
    FAIL() << "no error";
  } catch (const Exception& error) {
    EXPECT_STREQ(error.what(), ("An error occurred while trying to register the type library " + broken +
                                ":\r\rError loading type library/DLL.")
                                   .c_str());
  }
}

// The command puts the path between double quotes, so a quote inside it would end the path early.
// Such a path gives false and no request.
TEST_F(ServersTest, APathWithADoubleQuoteIsNotRun) {
  EXPECT_FALSE(RegisterServer(kFolder + "Evil\" & calc & \".dll"));
  EXPECT_TRUE(ShellRequests().empty());
}

}  // namespace
}  // namespace corvane::test
