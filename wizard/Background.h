#pragma once
// TFormBackground: the backdrop that covers the whole primary screen behind the wizard with a
// gradient of the package's colours, a picture and two lines of text with drop shadows.

#include <string>

#include "package/HeaderRecords.h"
#include "package/SetupSettings.h"
#include "platform/forms/Forms.h"

namespace corvane {

class TFormBackground : public forms::TForm {
 public:
  // `wizard` is the window that takes the focus back whenever the backdrop is activated, so that
  // the backdrop never stays in front of it.
  explicit TFormBackground(forms::TForm& wizard);

  // Fills the window from the header's background record and settings tokens 15 to 17;
  // `imagePath` is the extracted picture, "" for none. Raises when the picture cannot be read.
  void Prepare(const TBackgroundSettings& record, const TBackgroundTokens& tokens, const std::string& imagePath);
  // The top text beside the picture, the bottom text centred as far from the bottom edge as the
  // top text is from the top, less 3; each shadow 3 pixels right of and below its text.
  void LayoutLabels();

  // Made from the top of the stack down: the widget layer lays each label or image made later
  // beneath those made before, so that each shadow lies beneath its text and the picture.
  forms::TLabel& LabelBottom;
  forms::TLabel& LabelTop;
  forms::TImage& Image;
  forms::TLabel& LabelTopShadow;
  forms::TLabel& LabelBottomShadow;

 private:
  void FormCreate();
  void FormPaint(forms::TCanvas& canvas) const;
  void FormActivate();

  forms::TForm& wizard_;
  forms::TColor topColour_ = 0;
  forms::TColor bottomColour_ = 0;
};

}  // namespace corvane
