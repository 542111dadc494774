// The memo block of a text data file: a memo's lines, one file line each,
// closed by the end line "||". An empty memo is one empty line and "||".
#pragma once

#include <string>
#include <string_view>

#include "core/files/text_file_reader.h"
#include "core/files/text_file_writer.h"

namespace qx {

// Writes the memo (lines joined with CR LF in memory; a lone CR or LF also
// breaks a line) and the end line. A line that is exactly "||" is written as
// "|| " so that it cannot end the block.
void WriteMemoBlock(TextFileWriter& writer, std::string_view memo);

// Reads lines up to the end line or the end of the file and gives them joined
// with CR LF; empty lines at the end of the memo are dropped.
std::string ReadMemoBlock(TextFileReader& reader);

}  // namespace qx
