#pragma once
// The machine's system folders, found once at startup and read by placeholder expansion.

#include <string>

namespace corvane {

inline constexpr const char* kShellFoldersKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

// None of the values ends with a backslash.
struct TSystemFolders {
  std::string windows;
  std::string systemDrive;  // "C:", or "\\server\share" for a Windows folder on the network
  std::string wininitIni;   // the Windows folder's WININIT.INI
  std::string system;
  std::string programFiles;
  std::string commonFiles;
  std::string startMenu;
  std::string programs;
  std::string startup;
  std::string desktop;
  std::string sendTo;
  std::string myDocuments;
  std::string commonDocuments;
  std::string appData;
  std::string localAppData;
  std::string commonAppData;
};

// Asks the system and the registry, falling back to the classic locations below the Windows
// folder. The machine-wide "Common ..." folders count only on NT and only when they exist.
TSystemFolders ResolveSystemFolders();

}  // namespace corvane
