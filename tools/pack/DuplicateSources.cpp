/*
 * Finds packaged files that read the same source under different names by mapping each source's
 * resolved path to the first name that used it; embedded sources and paths that cannot be resolved
 * are skipped.
 */
#include "tools/pack/DuplicateSources.h"

#include <map>

namespace corvane {

std::vector<std::string> DuplicateSourceWarnings(const PackageSpec& spec) {
  std::vector<std::string> warnings;
  std::map<std::filesystem::path, const std::string*> firstNames;  // by the source's own path
  for (const PackagedFile& file : spec.files) {
    const auto* source = std::get_if<std::filesystem::path>(&file.source);
    if (!source) continue;
    std::error_code unknown;  // a source that vanished is the writer's to report
    const std::filesystem::path own = std::filesystem::weakly_canonical(*source, unknown);
    if (unknown) continue;
    // emplace leaves an existing entry alone, so a third name is also compared with, and reported
    // against, the first.
    const auto [first, isNew] = firstNames.emplace(own, &file.name);
    if (!isNew && *first->second != file.name)
      warnings.push_back("packaged files \"" + *first->second + "\" and \"" + file.name + "\" both come from " +
                         source->string() + "; a file item {\"file\": \"" + *first->second +
                         "\"} installs the same bytes without packaging them again");
  }
  return warnings;
}

}  // namespace corvane
