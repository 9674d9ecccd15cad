// The welcome screen's texts: the title row, the window caption, the date and extra lines.

#include <gtest/gtest.h>

#include <cstring>

#include "platform/Errors.h"
#include "support/PackageBytes.h"
#include "support/WrittenPackage.h"
#include "tools/pack/Header.h"
#include "unit/startup/StartupFixture.h"
#include "wizard/URLLabel.h"

namespace corvane {
namespace {

using test::BottomOf;
using test::RightOf;

// TitleParts picks the row's labels by their kind and this top, so moving the row on the form
// means changing it here too, and another label with the same top would be read as part of the
// row.
constexpr int kTitleTop = 7;

struct TitleCase {
  const char* company;
  const char* companyAddress;
  const char* productAddress;
  const char* version;
  // Links in <>; "|" between parts that touch, "| |" where one blank lies between them.
  const char* row;
  const char* fullTitle;
};

// The cases are both addresses given, no address, no company, and neither company, address nor
// version. TitlePackage sets no product name, so "Demo" is what SmallPackage supplies. A part left
// empty must take its blank along: without a version the last row reads "|Demo|", not "|Demo |".
constexpr TitleCase kTitles[] = {
    {"Acme", "https://acme.example/", "https://demo.example/", "1.0",
     "This program installs |<Acme>| |<Demo 1.0>| on your computer.", "Acme Demo 1.0"},
    {"Acme", "", "", "1.0", "This program installs |Acme| |Demo 1.0| on your computer.", "Acme Demo 1.0"},
    {"", "", "https://demo.example/", "1.0", "This program installs |<Demo 1.0>| on your computer.",
     "Demo 1.0"},
    {"", "", "", "", "This program installs |Demo| on your computer.", "Demo"},
};

// The extra line and the font name are the same for all cases because later tests rely on them:
// one finds the line by its text, two expect Verdana on the labels.
PackageSpec TitlePackage(const TitleCase& c) {
  PackageSpec spec = test::SmallPackage();
  spec.product.company = c.company;
  spec.product.companyAddress = c.companyAddress;
  spec.product.productAddress = c.productAddress;
  spec.product.version = c.version;
  spec.product.extraLine = "Made for the tests";
  spec.windowFont.name = "Verdana";
  return spec;
}

class TitleRowTest : public test::StartupTest {
 protected:
  // The labels of the title row, in the order they were added.
  std::vector<const forms::TLabel*> TitleParts() const {
    std::vector<const forms::TLabel*> parts;
    for (const auto& control : form_->Controls()) {
      // Link labels pass this kind test too, which is why callers tell them from plain labels with
      // dynamic_cast. The test also makes the static_cast below valid.
      if (control->Kind() == forms::ControlKind::Label && control->Top() == kTitleTop)
        parts.push_back(static_cast<const forms::TLabel*>(control.get()));
    }
    return parts;
  }

  std::string TitleRow() const {
    // Measured in the form's own font, as the width of a blank changes with the font's name and
    // size.
    const int blank = forms::TextExtent(" ", form_->Font()).cx;
    std::string row;
    const forms::TLabel* previous = nullptr;
    for (const forms::TLabel* part : TitleParts()) {
      if (previous != nullptr) {
        const int gap = part->Left() - RightOf(*previous);
        // Touching labels (gap 0) give "|" and a gap of one blank gives "| |". Any other gap, an
        // overlap included, gives "|?|", which no expected row contains, so a misplaced label
        // fails the comparison.
        row += gap == 0 ? "|" : gap == blank ? "| |" : "|?|";
      }
      const bool link = dynamic_cast<const TURLLabel*>(part) != nullptr;
      row += link ? "<" + part->Caption() + ">" : part->Caption();
      previous = part;
    }
    return row;
  }

  // A package whose release date token is `date`: the writer itself only writes numbers.
  void WritePackageWithReleaseDate(const std::string& date) const {
    const PackageSpec spec = test::SmallPackage();
    std::string settings = EncodeSettingsString(spec);
    // The form feeds on both sides keep the search from hitting the same digits inside a longer
    // token. If the token is not found, replace throws std::out_of_range instead of leaving the
    // settings unchanged.
    const std::string number = "\f" + std::to_string(spec.product.releaseDate) + "\f";
    settings.replace(settings.find(number), number.size(), "\f" + date + "\f");

    const std::string header = EncodeHeader(spec);
    // A block is a 4-byte length followed by that many bytes, so one that starts at 0 with length
    // 10 ends at 14. memcpy reads the length because the offset need not be aligned.
    auto blockEnd = [&header](std::size_t start) {
      std::int32_t length = 0;
      std::memcpy(&length, header.data() + start, sizeof length);
      return start + sizeof length + static_cast<std::size_t>(length);
    };
    const std::size_t messagesEnd = blockEnd(0);
    // The settings are the second block, after the messages. They are wrapped in a new block
    // because the new date can change their length; what follows the old settings block is copied
    // as it was.
    const std::string changed =
        header.substr(0, messagesEnd) + test::Block(settings) + header.substr(blockEnd(messagesEnd));
    WriteText(test::LinuxPathOf(kPackagePath), test::PackageBytes(changed));
  }
};

TEST_F(TitleRowTest, RowAndCaptionNameTheProduct) {
  for (const TitleCase& c : kTitles) {
    SCOPED_TRACE(c.row);
    StartWizard(TitlePackage(c));
    EXPECT_EQ(TitleRow(), c.row);
    EXPECT_EQ(TitleParts().front()->Left(), 7);
    const std::string fullTitle = c.fullTitle;
    EXPECT_EQ(form_->Caption(), fullTitle + " Setup");
    EXPECT_EQ(forms::Application().Title(), fullTitle + " Setup");
    EXPECT_EQ(form_->BtnInstall.Hint(), "Install " + fullTitle + " on this computer");
  }
}

TEST_F(TitleRowTest, LinksOpenTheirAddressAndShowItInTheirHint) {
  StartWizard(TitlePackage(kTitles[0]));
  const std::vector<const forms::TLabel*> parts = TitleParts();
  // The first case gives four labels: the opening text, the company, the product and the closing
  // text. The links are therefore parts 1 and 2, and the assertion guards those indexes.
  ASSERT_EQ(parts.size(), 4u);
  const struct {
    const forms::TLabel* part;
    const char* hint;
    const char* address;
  } links[] = {
      {parts[1], "Acme\rhttps://acme.example/", "https://acme.example/"},
      {parts[2], "Demo 1.0\rhttps://demo.example/", "https://demo.example/"},
  };
  for (const auto& link : links) {
    SCOPED_TRACE(link.address);
    const auto* label = dynamic_cast<const TURLLabel*>(link.part);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->URL(), link.address);
    EXPECT_EQ(label->Hint(), link.hint);
    EXPECT_EQ(label->Font().Name, "Verdana");
    EXPECT_EQ(label->Font().Color, forms::clBlue);
    EXPECT_TRUE(label->Font().Style & forms::fsUnderline);
  }
}

// A bold italic window font: the plain labels keep it, the links take only its name and size.
TEST_F(TitleRowTest, LinksAreBlueAndUnderlinedWhateverTheFormsStyle) {
  PackageSpec spec = TitlePackage(kTitles[0]);
  spec.windowFont.style = forms::fsBold | forms::fsItalic;
  spec.windowFont.size = 10;
  StartWizard(spec);
  const std::vector<const forms::TLabel*> parts = TitleParts();
  ASSERT_EQ(parts.size(), 4u);
  for (const forms::TLabel* part : parts) {
    SCOPED_TRACE(part->Caption());
    const bool link = dynamic_cast<const TURLLabel*>(part) != nullptr;
    EXPECT_EQ(part->Font().Name, "Verdana");
    EXPECT_EQ(part->Font().Size, 10);
    // Compared as a whole, not by one bit, so a link that kept bold or italic from the form's font
    // would fail here.
    EXPECT_EQ(part->Font().Style, link ? forms::fsUnderline : forms::fsBold | forms::fsItalic);
    EXPECT_TRUE(part->Transparent());
  }
}

TEST_F(TitleRowTest, DateAndExtraLinesFollowBelow) {
  StartWizard(TitlePackage(kTitles[0]));
  const forms::TControl* date = FindCaption("Release date: Wednesday, 15 March 2023 ");
  const forms::TControl* extra = FindCaption("Made for the tests");
  ASSERT_TRUE(date && extra);
  EXPECT_EQ(date->Left(), 7);
  // The chain of tops ties the lines together: the date begins where the row's last label ends,
  // and the extra line where the date ends.
  EXPECT_EQ(date->Top(), BottomOf(*TitleParts().back()));
  EXPECT_EQ(extra->Left(), 7);
  EXPECT_EQ(extra->Top(), BottomOf(*date));
}

TEST_F(TitleRowTest, ReleaseDateThatIsNoNumberEndsTheWelcomeScreen) {
  WritePackageWithReleaseDate("soon");
  // The form is opened outside the try block, so the expected exception has to come from FormShow.
  TFormSetup& form = OpenForm();
  try {
    form.FormShow();
    ADD_FAILURE() << "the release date was taken";
  } catch (const Exception& error) {
    EXPECT_STREQ(error.what(), "'soon' is not a valid integer value");
  }
}

}  // namespace
}  // namespace corvane
