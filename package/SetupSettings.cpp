/*
 * Turns the settings string into a typed record by drawing its tokens one at a time. The order of
 * the assignments is the format: adding, moving or dropping one call shifts every field read after
 * it.
 */
#include "package/SetupSettings.h"

#include <charconv>

#include "platform/Errors.h"

namespace corvane {
namespace {

std::int32_t ParseReleaseDate(const std::string& token) {
  std::int32_t days = 0;
  const char* end = token.data() + token.size();
  const auto [stop, error] = std::from_chars(token.data(), end, days);
  // from_chars stops at the first character it cannot use, so "123x" succeeds with `stop` at the
  // "x"; comparing with `end` rejects it. A value beyond 32 bits sets `error`.
  if (token.empty() || error != std::errc() || stop != end)
    throw Exception("'" + token + "' is not a valid integer value");
  return days;
}

TProductIdentity ReadProduct(TSettingsTokens& tokens) {
  TProductIdentity product;
  product.company = tokens.NextSettingsToken();
  product.companyWebAddress = tokens.NextSettingsToken();
  product.productName = tokens.NextSettingsToken();
  product.productWebAddress = tokens.NextSettingsToken();
  product.version = tokens.NextSettingsToken();
  product.releaseDate = ParseReleaseDate(tokens.NextSettingsToken());
  product.texts = DeriveProductTexts(product.company, product.companyWebAddress, product.productName, product.version);
  return product;
}

}  // namespace

TSetupSettings ReadSetupSettings(const TSettingsTokens& settings, bool backgroundFlag) {
  // Restarting a copy leaves the caller's cursor where it was.
  TSettingsTokens tokens = settings;
  tokens.Restart();
  TSetupSettings record;
  record.product = ReadProduct(tokens);
  record.extraLine = tokens.NextSettingsToken();
  record.iconFile = tokens.NextSettingsToken();
  record.readmeFile = tokens.NextSettingsToken();
  record.licenseFile = tokens.NextSettingsToken();
  record.supportDllFile = tokens.NextSettingsToken();
  for (std::string& folder : record.folderDefaults) folder = tokens.NextSettingsToken();
  // Without the flag these three tokens are not drawn and `background` stays disengaged.
  if (backgroundFlag) {
    TBackgroundTokens& background = record.background.emplace();
    background.imageFile = tokens.NextSettingsToken();
    background.topText = tokens.NextSettingsToken();
    background.bottomText = tokens.NextSettingsToken();
  }
  return record;
}

}  // namespace corvane
