#pragma once
// Files built into the writer at build time (see EmbedFile.cmake).

#include <string_view>

namespace corvane {

std::string_view BuiltInMessageText();          // messages-en.txt
std::string_view SampleClassicUninstaller();    // uninstallers/sample-uninstaller-classic.txt
std::string_view SampleVistaUninstaller();      // uninstallers/sample-uninstaller-vista.txt

}  // namespace corvane
