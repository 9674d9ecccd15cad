// The registry of one machine used by several processes at once: each sees what the others
// committed, none loses another's changes, and a process killed at any instant leaves the files
// whole. The platform calls are this process; a RegistryFiles of its own stands for another.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/Registry.h"
#include "platform/SystemErrors.h"
#include "platform/host/IniFile.h"
#include "platform/host/Machine.h"
#include "platform/host/MachineConfig.h"
#include "platform/host/MachineLock.h"
#include "platform/host/RegFileFormat.h"
#include "platform/host/RegistryFiles.h"
#include "platform/host/WholeFile.h"
#include "support/FreshMachine.h"

namespace corvane::platform::host {
namespace {

using test::FreshMachine;

// The terminating zero belongs to the data of a regSz value, so "1" is stored as two bytes.
std::vector<std::uint8_t> Text(const std::string& text) {
  std::vector<std::uint8_t> data(text.begin(), text.end());
  data.push_back(0);
  return data;
}

class SharedRegistry : public FreshMachine {
 protected:
  // Shares nothing in memory with the platform calls, only the two paths, so whatever one side
  // learns of the other must have gone through the files.
  RegistryFiles OtherProcess() const { return RegistryFiles(InMachine("registry.reg"), InMachine("registry.journal")); }

  // The change is made in this object's store and then appended as a record; without the Append it
  // would stay in memory and the other side could not see it.
  static void SetText(RegistryFiles& files, const std::string& path, const std::string& name, const std::string& text) {
    const auto key = CreateKeyPath(files.Current().RootPointer(Hive::CurrentUser), path);
    key->SetValue(name, regSz, Text(text));
    files.Append(ValueRecord(*key, *key->FindValue(name)));
  }

  static std::string Read(RegKey key, const std::string& name) {
    std::string text;
    return RegReadString(key, name, text) ? text : "<none>";
  }
};

// Walks through both ways a change reaches the other side, first as a journal record and then
// through a rewritten registry.reg, while handles opened at the start stay in use.
TEST_F(SharedRegistry, EachSeesTheOthersChangesAndKeepsItsHandles) {
  RegKey shared = 0;
  RegKey doomed = 0;
  ASSERT_EQ(RegCreate(hkeyCurrentUser, "Software\\Shared", keyAllAccess, shared), errSuccess);
  ASSERT_EQ(RegCreate(hkeyCurrentUser, "Software\\Doomed", keyAllAccess, doomed), errSuccess);
  RegSetString(shared, "Mine", "1");

  RegistryFiles other = OtherProcess();
  EXPECT_TRUE(FindKeyPath(other.Current().RootPointer(Hive::CurrentUser), "Software\\Shared")->FindValue("Mine"));
  SetText(other, "Software\\Shared", "Theirs", "2");
  EXPECT_EQ(Read(shared, "Theirs"), "2") << "a record of the journal";

  const auto software = FindKeyPath(other.Current().RootPointer(Hive::CurrentUser), "Software");
  // The record is built from the key, so it must be made before the key is removed from the store
  // on the next line.
  other.Append(KeyRemovalRecord(*software->FindSubKey("Doomed")));
  software->RemoveSubKey("Doomed");
  SetText(other, "Software\\Shared", "Folded", "3");
  other.Fold();  // the other run ends
  EXPECT_FALSE(std::filesystem::exists(InMachine("registry.journal")));

  EXPECT_EQ(Read(shared, "Folded"), "3") << "registry.reg read again";
  // This handle was opened before the other side removed its key. The write must report that, not
  // succeed on a key that is no longer in the registry.
  EXPECT_EQ(RegSetString(doomed, "Late", "x"), errKeyDeleted);
  RegSetString(shared, "MineAgain", "4");
  // Choosing the same folder again ends this run and folds its journal, so the checks below can
  // parse registry.reg alone.
  UseMachine(folder_);  // this run ends too

  const RegistryStore result = ParseRegFile(ReadText(InMachine("registry.reg")));
  const auto key = FindKeyPath(result.RootPointer(Hive::CurrentUser), "Software\\Shared");
  ASSERT_TRUE(key);
  std::vector<std::string> names;
  for (const auto& value : key->Values()) names.push_back(value.name);
  // The order is that in which the two sides committed, which shows that neither wrote back an
  // older copy over the other's values.
  EXPECT_EQ(names, (std::vector<std::string>{"Mine", "Theirs", "Folded", "MineAgain"}));
  EXPECT_FALSE(FindKeyPath(result.RootPointer(Hive::CurrentUser), "Software\\Doomed"));
  EXPECT_FALSE(std::filesystem::exists(InMachine("registry.journal")));
}

TEST_F(SharedRegistry, EditsOfRegistryRegAreSeenAtTheNextCall) {
  RegKey key = 0;
  ASSERT_EQ(RegCreate(hkeyCurrentUser, "Software\\Edited", keyAllAccess, key), errSuccess);
  // Ends the run so that registry.reg itself holds the new key before the test edits the file.
  UseMachine(folder_);
  std::string text = ReadText(InMachine("registry.reg"));
  // The key then has two sections in the file, and the second must add to the first.
  text += "[HKEY_CURRENT_USER\\Software\\Edited]\n\"ByHand\"=\"yes\"\n";
  // Opened before the file is rewritten, so the registry has already been used in its old state
  // and the read below succeeds only if the edit is noticed.
  ASSERT_EQ(RegOpen(hkeyCurrentUser, "Software\\Edited", keyRead, key), errSuccess);
  WriteText(InMachine("registry.reg"), text);
  EXPECT_EQ(Read(key, "ByHand"), "yes");
}

TEST_F(SharedRegistry, ARecordCutShortIsIgnoredAndCutOffByTheNextChange) {
  RegKey key = 0;
  ASSERT_EQ(RegCreate(hkeyCurrentUser, "Software\\Torn", keyAllAccess, key), errSuccess);
  RegSetString(key, "Whole", "1");
  // Stops inside a quoted text, without closing quote or line end, as a write cut short would
  // leave it.
  std::ofstream(InMachine("registry.journal"), std::ios::app) << "[HKEY_CURRENT_USER\\Software\\Torn]\n\"Half\"=\"a";

  RegistryFiles other = OtherProcess();
  SetText(other, "Software\\Torn", "After", "2");
  // The torn part must be gone, not just skipped: a record appended straight behind it would
  // continue its open quote.
  EXPECT_EQ(ReadText(InMachine("registry.journal")).find("Half"), std::string::npos);
  EXPECT_EQ(Read(key, "After"), "2");
  EXPECT_EQ(Read(key, "Half"), "<none>");
  EXPECT_EQ(Read(key, "Whole"), "1");
}

// A writer that never stops: registry values v0, v1, ... each committed before the next, a fold
// every 50 of them, and machine.ini rewritten with the count; killed by the test at any instant.
[[noreturn]] void WriteUntilKilled(const std::string& folder) {
  MachineLock lock(folder + "/machine.lock");
  RegistryFiles files(folder + "/registry.reg", folder + "/registry.journal");
  for (;;) {
    // Taken anew in each round and held to the end of it, so reading the count, appending, folding
    // and rewriting machine.ini form one step for other holders of the lock.
    MachineLock::Hold hold(lock, MachineLock::Mode::Exclusive);
    const auto key = CreateKeyPath(files.Current().RootPointer(Hive::CurrentUser), "Software\\Counted");
    // Numbering continues from what is stored, so a new writer goes on where a killed one stopped:
    // with v0 to v122 present it writes v123.
    const std::size_t next = key->Values().size();
    key->SetValue("v" + std::to_string(next), regDword, {1, 0, 0, 0});
    files.Append(ValueRecord(*key, key->Values().back()));
    // True for 49, 99, 149 and so on, which is right after the 50th, 100th and 150th value.
    if (next % 50 == 49) files.Fold();
    ReplaceWholeFile(folder + "/machine.ini", "[drive C]\nfree=" + std::to_string(next) + "\n");
  }
}

TEST_F(SharedRegistry, WritersKilledAtAnyInstantLeaveBothFilesWhole) {
  // The fixed seed repeats the same delays in each run; the instruction at which a writer dies
  // still varies.
  std::mt19937 random(11);
  std::size_t last = 0;
  for (int trial = 0; trial < 40; ++trial) {
    const pid_t writer = ::fork();
    // The test must stop if fork fails: the result would be -1, and kill(-1, SIGKILL) signals
    // every process this user may signal.
    ASSERT_GE(writer, 0);
    // The child never returns from this call, so it cannot run on into the checks meant for the
    // parent.
    if (writer == 0) WriteUntilKilled(folder_);
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 20'000)(random));
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);

    // The writer has been waited for, so nothing changes the files while they are checked.
    RegistryFiles files = OtherProcess();
    const auto key = FindKeyPath(files.Current().RootPointer(Hive::CurrentUser), "Software\\Counted");
    const std::size_t count = key ? key->Values().size() : 0;
    for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(key->Values()[i].name, "v" + std::to_string(i)) << "a gap";
    // Equal is allowed, since a writer may be killed before it commits anything. Fewer would mean
    // that a value seen after an earlier trial has gone.
    EXPECT_GE(count, last) << "a committed value was lost";
    last = count;
    if (const auto ini = ReadWholeFile(InMachine("machine.ini"))) {
      EXPECT_TRUE(ParseMachineConfig(IniFile(*ini)).drives.at('C').free) << *ini;
    }
  }
  // The first fold comes with the 50th value, so more than 50 proves that folding was part of what
  // the kills could interrupt.
  EXPECT_GT(last, 50u) << "the writers should have got through a fold";
  CurrentMachine();  // the next run clears what the killed ones were writing
  for (const auto& entry : std::filesystem::directory_iterator(folder_))
    EXPECT_FALSE(entry.path().filename().string().ends_with(".tmp")) << entry.path();
}

}  // namespace
}  // namespace corvane::platform::host
