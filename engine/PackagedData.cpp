/*
 * Unpacks one packaged file from the package stream's current position into its target, inflating
 * and writing a piece at a time and moving the file gauge along. The stream must stand at the
 * compressed length that precedes the data. When the target is blocked, the data goes to a
 * substitute file that ReplaceAtRestart names, or an error is raised, as the caller chose; the
 * returned path is the one really written.
 */
#include "engine/PackagedData.h"

#include <memory>

#include "engine/FileErrors.h"
#include "engine/ReplaceAtRestart.h"
#include "folders/Paths.h"
#include "package/PackagedFileData.h"
#include "platform/DosDateTime.h"
#include "platform/Errors.h"
#include "platform/Files.h"

namespace corvane {

namespace {

using platform::File;

constexpr std::size_t kPiece = 65536;

File CreateTarget(TInstallationContext& context, const std::string& target, TBlockedTarget blocked,
                  std::string& written) {
  written = target;
  if (auto file = File::TryOpen(target, File::Access::Write, File::Disposition::CreateAlways)) return std::move(*file);
  if (blocked == TBlockedTarget::Fail) throw Exception(UnwritableFileText(context.messages, target));
  written = ReplaceAtRestart(context.systemFolders, target);
  // Unlike TryOpen, this raises an error when the substitute cannot be created either.
  return File::Open(written, File::Access::Write, File::Disposition::CreateAlways);
}

class TPackagedDataWriter {
 public:
  TPackagedDataWriter(TInstallationContext& context, const std::string& target, const TPackagedFile& packaged,
                      TBlockedTarget blocked)
      : context_(context), target_(target), packaged_(packaged), blocked_(blocked) {}

  std::string Write() {
    // Read before the target is created, as creating it empties an existing file: an unreadable
    // length leaves the old content in place.
    const std::int32_t compressedLength = Guarded([&] { return context_.package.ReadInt32(); });
    TPackagedFileData inflating(context_.package, compressedLength, packaged_.size);
    std::string written;
    File file = CreateTarget(context_, target_, blocked_, written);
    // Left uninitialised: every byte written has been inflated into it first.
    const auto piece = std::make_unique_for_overwrite<std::uint8_t[]>(kPiece);
    // A count of 0 ends the loop. With full pieces, a file of 150000 bytes takes 65536, 65536 and
    // 18928.
    while (const std::size_t count = Guarded([&] { return inflating.Read(piece.get(), kPiece); })) {
      WritePiece(file, piece.get(), count);
      // Counts inflated, not compressed, bytes; the pointer is null until a file phase has set its
      // gauge.
      if (context_.fileGauge) context_.fileGauge->Advance(static_cast<std::int64_t>(count));
      context_.progress.ProcessMessages();
    }
    // Through the handle that wrote the data, after its last write, so nothing moves it again.
    if (const auto time = platform::LocalDosDateTimeToFileTime(packaged_.dosDateTime)) file.SetLastWriteTime(*time);
    return written;
  }

 private:
  // Runs a read of the package; its failure becomes the error naming the unreadable file.
  template <class Read>
  auto Guarded(Read read) -> decltype(read()) {
    try {
      return read();
    } catch (const Exception&) {
      const std::string unreadable = context_.messages.Format(
          kMessageUnreadableData, {ExtractFileName(target_), context_.product.texts.companyContact});
      throw Exception(FileErrorText(context_.messages, unreadable));
    }
  }

  void WritePiece(File& file, const std::uint8_t* data, std::size_t count) {
    try {
      file.Write(data, count);
    } catch (const Exception&) {
      // Names the target even when the bytes go to the substitute, whose name would mean nothing
      // to the user.
      throw Exception(UnwritableFileText(context_.messages, target_));
    }
  }

  TInstallationContext& context_;
  const std::string& target_;
  const TPackagedFile& packaged_;
  TBlockedTarget blocked_;
};

}  // namespace

std::string WritePackagedData(TInstallationContext& context, const std::string& target, const TPackagedFile& packaged,
                              TBlockedTarget blocked) {
  return TPackagedDataWriter(context, target, packaged, blocked).Write();
}

}  // namespace corvane
