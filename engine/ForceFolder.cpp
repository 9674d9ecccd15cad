/*
 * Makes sure that a target folder exists, or raises one kind of error whatever the cause.
 */
#include "engine/ForceFolder.h"

#include <exception>

#include "engine/FileErrors.h"
#include "folders/Paths.h"
#include "platform/Errors.h"

namespace corvane {

void ForceFolder(const TMessageTable& messages, const std::string& folder) {
  const auto notCreated = [&] { return messages.Format(kMessageFolderNotCreated, {folder}); };
  // A relative folder would land wherever the current folder happens to be.
  if (!IsAbsolutePath(folder)) throw Exception(FileErrorText(messages, notCreated()));
  bool created = false;
  try {
    // Failure can come back as false or as an exception; only the exception has a reason, which is
    // added in brackets.
    created = CreateFolderChain(folder);
  } catch (const std::exception& error) {
    throw Exception(FileErrorText(messages, notCreated() + "  (" + error.what() + ")"));
  }
  if (!created) throw Exception(FileErrorText(messages, notCreated()));
}

}  // namespace corvane
