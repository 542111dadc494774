// The program keeps text as UTF-8; data and configuration files hold 8-bit
// Windows-1252 text. Both conversions are lossless for every byte value, so a
// file read and written back keeps all its bytes.
#pragma once

#include <string>
#include <string_view>

namespace qx {

// Each byte becomes its Windows-1252 character. The five bytes that code page
// leaves undefined (81, 8D, 8F, 90, 9D) become the control characters of the
// same number, so that they survive a read and a write.
std::string Cp1252ToUtf8(std::string_view bytes);

// The inverse of Cp1252ToUtf8. A character that Windows-1252 cannot hold is
// written as '?'; malformed UTF-8 bytes are written as '?' too.
std::string Utf8ToCp1252(std::string_view utf8);

// The number of characters (code points) of a UTF-8 text.
std::size_t Utf8Length(std::string_view utf8);

}  // namespace qx
