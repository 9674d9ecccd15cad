#include "wizard/PrintLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace corvane {
namespace {

// Halves round to the even neighbour, as the toolkit's Round does.
int Pixels(int pixelsPerInch, float inches) {
  return static_cast<int>(std::nearbyint(static_cast<double>(pixelsPerInch) * static_cast<double>(inches)));
}

int SpacedLineHeight(int lineHeight, TLineSpacing spacing) {
  switch (spacing) {
    case lsSingleAndAHalf:
      return lineHeight * 3 / 2;
    case lsDoubleSpace:
      return lineHeight * 2;
    default:
      return lineHeight;
  }
}

bool IsBreak(char character) { return character == ' ' || character == '-'; }

// A line being broken: the candidate pieces end at its break characters.
class BreakableLine {
 public:
  explicit BreakableLine(const std::string& text) : text_(text) {}

  std::optional<std::size_t> NextBreak(std::size_t from) const {
    for (std::size_t i = from; i < text_.size(); ++i)
      if (IsBreak(text_[i])) return i;
    return std::nullopt;
  }
  // The break before `before`; with nothing, before the end of the line.
  std::optional<std::size_t> PreviousBreak(std::optional<std::size_t> before) const {
    for (std::size_t i = before.value_or(text_.size()); i-- > 0;)
      if (IsBreak(text_[i])) return i;
    return std::nullopt;
  }
  // The text before the break, with the hyphen that the line breaks at; with no break, all.
  std::string Candidate(std::optional<std::size_t> at) const {
    if (!at) return text_;
    return text_.substr(0, *at + (text_[*at] == '-' ? 1 : 0));
  }
  // Removes the piece before the break, and the blank the line breaks at.
  void CutBefore(std::optional<std::size_t> at) {
    if (!at) {
      text_.clear();
      return;
    }
    text_.erase(0, *at + 1);
  }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// Where the first piece of a line wider than textWidth ends.
std::optional<std::size_t> PieceEnd(const BreakableLine& line, int printedWidth, int textWidth,
                                    const TTextWidth& width) {
  const std::int64_t estimate =
      static_cast<std::int64_t>(line.Text().size()) * std::max(textWidth, 0) / printedWidth;
  std::optional<std::size_t> at = line.NextBreak(static_cast<std::size_t>(std::max<std::int64_t>(estimate, 1)));
  while (at && width(line.Candidate(at)) < textWidth) {
    const std::optional<std::size_t> next = line.NextBreak(*at + 1);
    if (!next) break;  // the whole line is wider
    at = next;
  }
  while (width(line.Candidate(at)) > textWidth) {
    const std::optional<std::size_t> previous = line.PreviousBreak(at);
    if (!previous) break;  // one word wider than the page: it stays whole
    at = previous;
  }
  return at;
}

}  // namespace

TPageGeometry PageGeometry(const platform::TPrinterPage& page, const platform::TPrinterTextMetric& metric,
                           const TPrintMargins& margins, TLineSpacing spacing) {
  TPageGeometry geometry;
  geometry.top = std::max(Pixels(page.pixelsPerInchY, margins.top) - page.physicalOffsetY, 0);
  geometry.left = std::max(Pixels(page.pixelsPerInchX, margins.left) - page.physicalOffsetX, 0);
  geometry.textWidth = page.physicalWidth - geometry.left - Pixels(page.pixelsPerInchX, margins.right);
  geometry.lineHeight = SpacedLineHeight(metric.height + metric.externalLeading, spacing);
  const int textHeight = page.physicalHeight - geometry.top - Pixels(page.pixelsPerInchY, margins.bottom);
  geometry.linesPerPage = geometry.lineHeight > 0 ? std::max(textHeight / geometry.lineHeight, 0) : 0;
  return geometry;
}

std::string ExpandTabs(const std::string& line, int tabSize) {
  const std::size_t stop = static_cast<std::size_t>(std::max(tabSize, 1));
  std::string expanded;
  for (char character : line) {
    if (character == '\t') expanded.append(stop - expanded.size() % stop, ' ');
    else expanded += character;
  }
  return expanded;
}

std::vector<std::string> WrapLine(const std::string& line, int textWidth, const TTextWidth& width) {
  std::vector<std::string> pieces;
  BreakableLine rest(line);
  // Each piece takes at least one character, so that even a page without width ends the loop.
  for (int printed = width(rest.Text()); !rest.Text().empty() && printed > textWidth; printed = width(rest.Text())) {
    const std::optional<std::size_t> end = PieceEnd(rest, printed, textWidth, width);
    pieces.push_back(rest.Candidate(end));
    rest.CutBefore(end);
  }
  if (pieces.empty() || !rest.Text().empty()) pieces.push_back(rest.Text());
  return pieces;
}

}  // namespace corvane
