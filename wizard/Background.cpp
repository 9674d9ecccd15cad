/*
 * Draws the full-screen backdrop behind the wizard. The constructor makes the labels and the
 * picture and sizes the window to the primary screen; Prepare then fills in colours, fonts,
 * picture and texts and lays them out. Painting uses the two stored colours, and activation hands
 * the front back to the wizard.
 */
#include "wizard/Background.h"

#include "platform/Screen.h"
#include "wizard/FontRecord.h"
#include "wizard/Gradient.h"

namespace corvane {
namespace {

constexpr int kShadowOffset = 3;

forms::TLabel& DesignLabel(forms::TForm& form, const char* name, int left, int top, forms::TAlignment alignment) {
  forms::TLabel& label = form.Add<forms::TLabel>(name);
  label.SetBounds(left, top, 0, 0);
  label.SetAlignment(alignment);
  label.SetTransparent(true);
  // An ampersand in the text is shown as it is instead of underlining the next letter.
  label.SetShowAccelChar(false);
  return label;
}

forms::TImage& DesignImage(forms::TForm& form) {
  forms::TImage& image = form.Add<forms::TImage>("Image");
  image.SetBounds(21, 21, 0, 0);
  image.SetAutoSize(true);
  image.SetTransparent(true);
  return image;
}

void DropShadow(forms::TLabel& shadow, const forms::TLabel& text) {
  shadow.SetLeft(text.Left() + kShadowOffset);
  shadow.SetTop(text.Top() + kShadowOffset);
}

// Copies the text's font and changes only the colour, so the text must have its font before this
// is called.
void FollowText(forms::TLabel& shadow, const forms::TLabel& text, bool shown, std::uint32_t colour) {
  shadow.SetVisible(shown);
  forms::TFont font = text.Font();
  font.Color = colour;
  shadow.SetFont(font);
}

}  // namespace

TFormBackground::TFormBackground(forms::TForm& wizard)
    : forms::TForm("TFormBackground"),
      LabelBottom(DesignLabel(*this, "LabelBottom", 42, 49, forms::taCenter)),
      LabelTop(DesignLabel(*this, "LabelTop", 42, 21, forms::taLeftJustify)),
      Image(DesignImage(*this)),
      LabelTopShadow(DesignLabel(*this, "LabelTopShadow", 49, 28, forms::taLeftJustify)),
      LabelBottomShadow(DesignLabel(*this, "LabelBottomShadow", 49, 56, forms::taCenter)),
      wizard_(wizard) {
  SetBorderStyle(forms::bsNone);
  OnPaint = [this](forms::TCanvas& canvas) { FormPaint(canvas); };
  OnActivate = [this] { FormActivate(); };
  FormCreate();
}

void TFormBackground::FormCreate() {
  const platform::ScreenMetrics screen = platform::PrimaryScreen();
  // Placed at the screen's origin; the client size is then set to the full screen, which
  // LayoutLabels measures against.
  SetScreenBounds(0, 0, screen.width, screen.height);
  SetClientSize(screen.width, screen.height);
}

void TFormBackground::Prepare(const TBackgroundSettings& record, const TBackgroundTokens& tokens,
                              const std::string& imagePath) {
  topColour_ = record.topColour;
  bottomColour_ = record.bottomColour;
  LabelTop.SetFont(ToFont(record.topFont));
  FollowText(LabelTopShadow, LabelTop, record.topTextShadow, record.topShadowColour);
  LabelBottom.SetFont(ToFont(record.bottomFont));
  FollowText(LabelBottomShadow, LabelBottom, record.bottomTextShadow, record.bottomShadowColour);
  // Without a picture the image keeps its initial width of 0, which LayoutLabels allows for.
  if (!imagePath.empty()) {
    Image.SetGraphic(forms::TPicture::LoadFromFile(imagePath));
    Image.SetTransparent(record.transparentImage);
  }
  LabelTop.SetCaption(tokens.topText);
  LabelTopShadow.SetCaption(tokens.topText);
  LabelBottom.SetCaption(tokens.bottomText);
  LabelBottomShadow.SetCaption(tokens.bottomText);
  // Last, because the layout reads sizes that depend on the picture, the fonts and the captions
  // set above.
  LayoutLabels();
}

void TFormBackground::LayoutLabels() {
  // Leaves the same gap on both sides of the picture: with Left 21 and a width of 100 the text
  // starts at 142, and with no picture at 42.
  LabelTop.SetLeft(2 * Image.Left() + Image.Width());
  DropShadow(LabelTopShadow, LabelTop);
  LabelBottom.SetLeft((ClientWidth() - LabelBottom.Width()) / 2);
  // In a client height of 768, a label 40 high with the top text at 21 goes to 768 - 40 - 21 - 3 =
  // 704. It ends 24 above the edge, and its shadow 21 above.
  LabelBottom.SetTop(ClientHeight() - LabelBottom.Height() - LabelTop.Top() - kShadowOffset);
  DropShadow(LabelBottomShadow, LabelBottom);
}

// Always painted, whatever the colour depth: the backdrop is the package's own look.
void TFormBackground::FormPaint(forms::TCanvas& canvas) const {
  PaintGradient(canvas, WindowSize(), topColour_, bottomColour_);
}

void TFormBackground::FormActivate() { wizard_.BringToFront(); }

}  // namespace corvane
