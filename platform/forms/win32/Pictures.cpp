// Pictures as GDI bitmaps, or as OLE pictures for what the system's picture loader reads
// (JPEG, GIF, metafiles): OleLoadPicture over the file's bytes.

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/forms/Backend.h"
#include "platform/forms/win32/Win32Forms.h"

#include <ocidl.h>
#include <olectl.h>

namespace corvane::forms::win32 {
namespace {

// Loads pictures from files, builds bitmaps from pixels, draws both and frees them. A
// PictureHandle carries either a GDI bitmap or an OLE picture, with zero for the other, and
// DrawPicture and DestroyPicture choose their way by that. OLE pictures measure themselves in
// hundredths of a millimetre, 2540 to the inch, so their size is converted to pixels on loading.
constexpr int kHimetricPerInch = 2540;

int HimetricToPixels(long himetric, int axis) {
  HDC screen = GetDC(nullptr);
  // At 96 dots per inch a width of 1270 gives 1270 * 96 / 2540 = 48 pixels; MulDiv rounds to the
  // nearest and keeps the product in 64 bits.
  const int pixels = MulDiv(himetric, GetDeviceCaps(screen, axis), kHimetricPerInch);
  ReleaseDC(nullptr, screen);
  return pixels;
}

std::optional<backend::LoadedPicture> LoadBitmapFile(const std::string& path) {
  // Zero for width and height, without LR_DEFAULTSIZE, keeps the size stored in the file.
  auto bitmap = static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
  if (!bitmap) return std::nullopt;
  BITMAP info{};
  GetObjectA(bitmap, sizeof info, &info);
  return backend::LoadedPicture{{reinterpret_cast<std::uintptr_t>(bitmap), 0}, info.bmWidth, info.bmHeight};
}

// The loader reads a stream: the file's bytes go to it in a global memory block.
std::optional<backend::LoadedPicture> LoadOlePicture(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (bytes.empty()) return std::nullopt;
  // CreateStreamOnHGlobal requires a movable block, hence the lock around the copy.
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  if (!memory) return std::nullopt;
  std::copy(bytes.begin(), bytes.end(), static_cast<char*>(GlobalLock(memory)));
  GlobalUnlock(memory);
  IStream* stream = nullptr;
  // TRUE hands the block to the stream, which frees it on its last release. Only when no stream
  // was made must it be freed here.
  if (FAILED(CreateStreamOnHGlobal(memory, TRUE, &stream))) {
    GlobalFree(memory);
    return std::nullopt;
  }
  IPicture* picture = nullptr;
  const HRESULT loaded = OleLoadPicture(stream, static_cast<LONG>(bytes.size()), FALSE, IID_IPicture,
                                        reinterpret_cast<void**>(&picture));
  stream->Release();
  if (FAILED(loaded) || !picture) return std::nullopt;
  OLE_XSIZE_HIMETRIC width = 0;
  OLE_YSIZE_HIMETRIC height = 0;
  picture->get_Width(&width);
  picture->get_Height(&height);
  // The reference to the picture passes to the handle and is given up in DestroyPicture.
  return backend::LoadedPicture{{0, reinterpret_cast<std::uintptr_t>(picture)},
                                HimetricToPixels(width, LOGPIXELSX), HimetricToPixels(height, LOGPIXELSY)};
}

}  // namespace

void DrawPicture(HDC dc, int x, int y, const TPicture& picture, bool transparent) {
  const PictureHandle& handle = picture.Handle();
  if (handle.olePicture) {
    auto* ole = reinterpret_cast<IPicture*>(handle.olePicture);
    OLE_XSIZE_HIMETRIC width = 0;
    OLE_YSIZE_HIMETRIC height = 0;
    ole->get_Width(&width);
    ole->get_Height(&height);
    // The picture's own y axis points upwards, so the source starts at its full height and runs
    // down by a negative extent; otherwise it would come out upside down.
    ole->Render(dc, x, y, picture.Width(), picture.Height(), 0, height, width, -height, nullptr);
    return;
  }
  HDC source = CreateCompatibleDC(dc);
  // A bitmap can be copied only from a memory context it is selected into. It is deselected again
  // below, since a selected bitmap cannot be deleted.
  HGDIOBJ previous = SelectObject(source, reinterpret_cast<HBITMAP>(handle.bitmap));
  // A loaded bitmap is transparent in the colour of its bottom left pixel, as in the VCL.
  const COLORREF key = picture.Pixels().empty() ? GetPixel(source, 0, picture.Height() - 1)
                                                : static_cast<COLORREF>(TPicture::kTransparentColor);
  if (transparent)
    GdiTransparentBlt(dc, x, y, picture.Width(), picture.Height(), source, 0, 0, picture.Width(), picture.Height(), key);
  else
    BitBlt(dc, x, y, picture.Width(), picture.Height(), source, 0, 0, SRCCOPY);
  SelectObject(source, previous);
  DeleteDC(source);
}

}  // namespace corvane::forms::win32

namespace corvane::forms::backend {

std::optional<LoadedPicture> LoadPicture(const std::string& path) {
  // The bitmap loader goes first; a file it refuses is tried as an OLE picture, and null comes
  // back only if both fail.
  if (auto bitmap = win32::LoadBitmapFile(path)) return bitmap;
  return win32::LoadOlePicture(path);
}

PictureHandle CreateBitmap(int width, int height, const std::vector<TColor>& pixels) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // rows from the top
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap) return {};
  // A DIB's pixels are 0x00RRGGBB, a COLORREF's 0x00BBGGRR.
  auto* out = static_cast<std::uint32_t*>(bits);
  // Rows of 32-bit pixels have no padding, so pixel (x, y) is entry y * width + x in both arrays.
  // The list must not hold more than width * height pixels.
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const TColor colour = pixels[i];
    // Swaps red and blue: 0x00112233 becomes 0x00330000 | 0x00002200 | 0x00000011 = 0x00332211.
    out[i] = (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
  }
  return {reinterpret_cast<std::uintptr_t>(bitmap), 0};
}

void DestroyPicture(const PictureHandle& handle) {
  if (handle.bitmap) DeleteObject(reinterpret_cast<HBITMAP>(handle.bitmap));
  if (handle.olePicture) reinterpret_cast<IPicture*>(handle.olePicture)->Release();
}

}  // namespace corvane::forms::backend
