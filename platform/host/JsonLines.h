#pragma once
// The machine's logs (dialogs.log, shell.log, screens.log, printer.log) are JSON Lines in UTF-8,
// while the runtime's texts are ANSI (code page 1252).

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace corvane::platform::host {

std::string AnsiToUtf8(std::string_view ansi);

// Appends the object as one line to the file, whole or not at all; its strings are ANSI texts.
void AppendJsonLine(const std::string& linuxPath, const nlohmann::ordered_json& object);

}  // namespace corvane::platform::host
