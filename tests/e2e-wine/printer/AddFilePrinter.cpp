// add-file-printer NAME FILE: makes NAME the default printer of the Wine prefix, a PostScript
// printer whose every job is copied to FILE (a Windows path). Wine's PostScript driver takes the
// generic PPD that Wine's spooler carries as its resource PPDFILE 1, written beside the driver.

#include <windows.h>
#include <winspool.h>

#include <cstdio>
#include <string>

namespace {

int Fail(const char* what) {
  std::fprintf(stderr, "%s failed: error %lu\n", what, GetLastError());
  return 1;
}

bool WriteGenericPpd(const std::string& path) {
  HMODULE spooler = LoadLibraryExA("winspool.drv", nullptr, LOAD_LIBRARY_AS_DATAFILE);
  HRSRC resource = spooler ? FindResourceA(spooler, MAKEINTRESOURCEA(1), "PPDFILE") : nullptr;
  HGLOBAL loaded = resource ? LoadResource(spooler, resource) : nullptr;
  if (!loaded) return false;
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const DWORD size = SizeofResource(spooler, resource);
  const bool whole = WriteFile(file, LockResource(loaded), size, &written, nullptr) && written == size;
  CloseHandle(file);
  return whole;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: add-file-printer NAME FILE\n");
    return 2;
  }
  char folder[MAX_PATH] = {};
  DWORD needed = 0;
  if (!GetPrinterDriverDirectoryA(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(folder), sizeof folder, &needed))
    return Fail("GetPrinterDriverDirectory");
  const std::string ppd = "corvane-file-printer.ppd";
  // Version 3 drivers live in the folder "3" of the driver directory.
  if (!WriteGenericPpd(std::string(folder) + "\\3\\" + ppd)) return Fail("writing the PPD");

  std::string driverName = "Wine PostScript Driver", driverFile = "wineps.drv";
  DRIVER_INFO_3A driver{};
  driver.cVersion = 3;
  driver.pName = driverName.data();
  driver.pDriverPath = driverFile.data();
  driver.pDataFile = const_cast<char*>(ppd.c_str());
  driver.pConfigFile = driverFile.data();
  if (!AddPrinterDriverExA(nullptr, 3, reinterpret_cast<BYTE*>(&driver), APD_COPY_NEW_FILES))
    return Fail("AddPrinterDriverEx");

  std::string processor = "WinPrint", datatype = "RAW";
  PRINTER_INFO_2A printer{};
  printer.pPrinterName = argv[1];
  printer.pPortName = argv[2];
  printer.pDriverName = driverName.data();
  printer.pPrintProcessor = processor.data();
  printer.pDatatype = datatype.data();
  printer.Attributes = PRINTER_ATTRIBUTE_LOCAL;
  HANDLE added = AddPrinterA(nullptr, 2, reinterpret_cast<BYTE*>(&printer));
  if (!added) return Fail("AddPrinter");
  ClosePrinter(added);
  if (!SetDefaultPrinterA(argv[1])) return Fail("SetDefaultPrinter");
  return 0;
}
