/*
 * Picks the disclaimer by the kind's disclaimer source, reading only the first line of a file when
 * the source is a file.
 */
#include "core/report/disclaimer.h"

#include "core/base/text_encoding.h"

namespace qx {

std::string ResolveDisclaimer(TestKind kind, const Document::ConfigReader& read_config,
                              std::string_view concrete_disclaimer) {
  const KindInfo& info = InfoOf(kind);
  switch (info.disclaimer_source) {
    case DisclaimerSource::kConcreteOptions:
      return std::string(concrete_disclaimer);
    case DisclaimerSource::kBuiltIn:
      return std::string(kBuiltInDisclaimer);
    case DisclaimerSource::kFile:
      break;
  }
  // No reader is treated like a file that cannot be read.
  if (!read_config) return std::string(kBuiltInDisclaimer);
  const auto bytes = read_config(info.disclaimer_file);
  if (!bytes) return std::string(kBuiltInDisclaimer);
  const std::string_view text = *bytes;
  // With no CR or LF the whole file is kept; "A\r\nB" gives "A".
  return Cp1252ToUtf8(text.substr(0, text.find_first_of("\r\n")));
}

}  // namespace qx
