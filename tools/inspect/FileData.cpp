/*
 * Gives the extraction and the data test one way to read a file and judge the result. ReadFileData
 * passes the content to a sink in pieces, a TContentSum adds them up, and DifferenceFromTable
 * compares the sums, which is meaningful only after a read for which ReadProblem returned nothing.
 */
#include "tools/inspect/FileData.h"

#include <zlib.h>

#include "tools/inspect/Formatting.h"
#include "tools/inspect/InspectedPackage.h"

namespace corvane {

void ReadFileData(TPackageStream& package, const TPackageContents& contents, std::uint16_t index,
                  const TDataPieceSink& sink) {
  if (contents.sections.files.IsSupportFile(index)) {
    sink(contents.supportFiles.at(index).content);
    return;
  }
  StreamPackagedFile(package, contents.sections.files.At(index), sink);
}

std::string ReadProblem(const std::function<void()>& read) {
  try {
    read();
  } catch (const EMissingVolume&) {
    // This handler has to stand before the general one, which would otherwise turn a missing
    // volume into a problem of one file.
    throw;
  } catch (const std::exception& error) {
    return ProblemText(error);
  }
  return {};
}

void TContentSum::Add(std::string_view piece) {
  size_ += piece.size();
  // The CRC carries on from the previous piece, starting at 0, so the result does not depend on
  // how the data is split.
  crc_ = static_cast<std::uint32_t>(
      crc32_z(crc_, reinterpret_cast<const Bytef*>(piece.data()), static_cast<z_size_t>(piece.size())));
}

std::string DifferenceFromTable(const TPackagedFile& file, const TContentSum& sum) {
  if (sum.Size() != file.size) {
    return "the size is " + std::to_string(sum.Size()) + " bytes, the table says " + std::to_string(file.size);
  }
  if (sum.Crc() != file.crc) return "the CRC-32 is " + Hex32(sum.Crc()) + ", the table says " + Hex32(file.crc);
  return {};
}

}  // namespace corvane
