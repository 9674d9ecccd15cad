/*
 * Copies a package font record onto a default font; colour, style and charset are taken even when
 * zero.
 */
#include "wizard/FontRecord.h"

namespace corvane {

forms::TFont ToFont(const TFontRecord& record) {
  forms::TFont font;
  if (!record.name.empty()) font.Name = record.name;
  if (record.size != 0) font.Size = record.size;
  font.Color = record.colour;
  font.Style = record.style;
  font.Charset = record.charset;
  return font;
}

}  // namespace corvane
