#pragma once
// How the text printer lays text out on a page: the printable area in printer pixels, tabs
// turned into blanks, and long lines broken at blanks and hyphens.

#include <functional>
#include <string>
#include <vector>

#include "platform/Printing.h"

namespace corvane {

enum TLineSpacing { lsSingleSpace, lsSingleAndAHalf, lsDoubleSpace };

// Inches.
struct TPrintMargins {
  float left = 1.0f;
  float top = 1.0f;
  float right = 1.0f;
  float bottom = 1.0f;
};

// In printer pixels, from the printable area's top left corner.
struct TPageGeometry {
  int left = 0;
  int top = 0;
  int textWidth = 0;
  int lineHeight = 0;
  int linesPerPage = 0;  // body, header and footer together; 0 when not one line fits
};

TPageGeometry PageGeometry(const platform::TPrinterPage& page, const platform::TPrinterTextMetric& metric,
                           const TPrintMargins& margins, TLineSpacing spacing);

// Each tab becomes the blanks that reach the next multiple of tabSize (at least 1) columns.
std::string ExpandTabs(const std::string& line, int tabSize);

using TTextWidth = std::function<int(const std::string& text)>;

// The pieces of a line no wider than textWidth where it has break characters (blanks and
// hyphens) to break at; a word wider than that stays whole on a line of its own. The break
// position is first estimated from the widths, then moved by whole words, so that a long line
// takes few measurements. An empty line stays one empty line.
std::vector<std::string> WrapLine(const std::string& line, int textWidth, const TTextWidth& width);

}  // namespace corvane
