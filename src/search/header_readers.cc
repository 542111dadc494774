/*
 * Fills a search row's job number, report, report date, client and description cells from the
 * start of a file in one of three layouts: lines of text, fixed-size records, or a stream of
 * values. ReadHeader reads a prefix of kHeaderPrefixBytes and hands it to the parser for the
 * kind's family. When a parser runs out of bytes while the file goes on, the whole file is read
 * and parsed again, and that second parse overwrites all five cells.
 */
#include "search/header_readers.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <utility>

#include "core/files/end_line.h"
#include "core/files/packed_date.h"
#include "core/files/record_file.h"
#include "core/files/report_number_field.h"
#include "core/files/text_file_reader.h"
#include "core/files/value_stream.h"

namespace qx::search {
namespace {

// Memo texts show their first line only.
std::string FirstLine(std::string text) {
  // Cuts at the first carriage return, so a memo of several lines keeps only its first; text
  // without one comes back whole.
  const std::size_t cr = text.find('\r');
  if (cr != std::string::npos) text.erase(cr);
  return text;
}

// Whether the last byte used may have been cut off by the end of a prefix.
HeaderParse Outcome(bool ran_out, bool more_follows) {
  // More is needed only when the parser reached the end of the bytes and the file goes on; a file
  // that simply ends there is complete.
  return ran_out && more_follows ? HeaderParse::kNeedsMore : HeaderParse::kComplete;
}

struct FileCloser {
  // unique_ptr calls this only for a file that opened, so every return from ReadFilePrefix closes
  // it.
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

HeaderParse ReadTextHeader(std::string bytes, bool more_follows, bool asphalt, SearchRow& row) {
  TextFileReader reader{std::move(bytes)};
  if (asphalt) reader.ReadLine();  // the flag line before the headings
  // The first heading line holds the job number, and the fourth and fifth hold the report and its
  // date.
  row.cells[kJobNumberColumn] = reader.ReadLine();
  reader.ReadLine();
  reader.ReadLine();
  row.cells[kReportColumn] = reader.ReadLine();
  row.cells[kReportDateColumn] = reader.ReadLine();
  for (int line = 6; line <= 13; ++line)
    reader.ReadLine();
  // The client memo block: its first line, then the rest of the block. A
  // block that is only its end line has ended already.
  std::string line = reader.ReadLine();
  row.cells[kClientColumn] = line == kEndLine ? std::string() : line;
  // Skips the rest of the client block up to its end line, or to the end of the bytes when the
  // prefix cut it.
  while (line != kEndLine && !reader.AtEnd())
    line = reader.ReadLine();
  // The line after the client block starts the description.
  line = reader.ReadLine();
  row.cells[kDescriptionColumn] = line == kEndLine ? std::string() : line;
  return Outcome(reader.AtEnd(), more_follows);
}

HeaderParse ReadRecordHeader(std::string bytes, bool more_follows, SearchRow& row) {
  const std::size_t size = bytes.size();
  RecordFileReader reader{std::move(bytes)};
  Record record{};
  reader.Next(record);
  row.cells[kJobNumberColumn] = ReadShortText(record, 0, 20);
  row.cells[kReportColumn] =
      ReadReportNumber(ReadSignedByteNumber(record, 21), ReadShortText(record, 63, 20));
  row.cells[kReportDateColumn] = UnpackDate(ReadPackedDate(record, 42));
  reader.Next(record);
  row.cells[kClientColumn] = FirstLine(ReadShortText(record, 0, 255));
  row.cells[kDescriptionColumn].clear();
  for (int skipped = 3; skipped <= 6; ++skipped)
    reader.Next(record);
  // The description comes from the ninth record, read only when the data goes on past the sixth;
  // otherwise the cell stays cleared.
  if (!reader.AtEnd()) {
    for (int number = 7; number <= 9; ++number)
      reader.Next(record);
    row.cells[kDescriptionColumn] = FirstLine(ReadShortText(record, 0, 255));
  }
  // Nine records are all a header needs; a prefix shorter than them may
  // simply be a short file.
  return Outcome(size < 9 * static_cast<std::size_t>(kRecordSize), more_follows);
}

HeaderParse ReadConcreteHeader(std::string bytes, bool more_follows, SearchRow& row) {
  ValueStreamReader reader{std::move(bytes)};
  std::string value;
  // All 26 values are read in order, and only values 1, 16, 17, 25 and 26 fill cells.
  for (int number = 1; number <= 26; ++number) {
    value = reader.Read();
    switch (number) {
      case 1:
        row.cells[kJobNumberColumn] = value;
        break;
      case 16:
        row.cells[kReportColumn] = value;
        break;
      case 17:
        row.cells[kReportDateColumn] = value;
        break;
      case 25:
        row.cells[kClientColumn] = FirstLine(value);
        break;
      case 26:
        row.cells[kDescriptionColumn] = FirstLine(value);
        break;
      default:
        break;
    }
  }
  return Outcome(reader.AtEnd(), more_follows);
}

Result<FilePrefix> ReadFilePrefix(const std::filesystem::path& path, std::size_t limit) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return Error{"cannot open " + path.string()};
  FilePrefix prefix;
  // One byte more than asked tells whether the file goes on.
  const std::size_t wanted = limit == std::numeric_limits<std::size_t>::max() ? limit : limit + 1;
  constexpr std::size_t kChunk = 16 * 1024;
  char chunk[kChunk];
  // With no limit, limit + 1 would wrap around, so wanted stays at the maximum and the loop runs
  // to the end of the file.
  while (prefix.bytes.size() < wanted) {
    const std::size_t step = std::min(kChunk, wanted - prefix.bytes.size());
    // A short read means either the end of the file or an error, and ferror tells them apart.
    const std::size_t got = std::fread(chunk, 1, step, file.get());
    prefix.bytes.append(chunk, got);
    if (got < step) {
      if (std::ferror(file.get())) return Error{"cannot read " + path.string()};
      break;
    }
  }
  // A limit of 100 on a 150-byte file reads 101 bytes, keeps 100 and marks more; a 100-byte file
  // reads 100 and is complete.
  if (prefix.bytes.size() > limit) {
    prefix.bytes.resize(limit);
    prefix.more_follows = true;
  }
  return prefix;
}

Status ReadHeader(const std::filesystem::path& path, const SearchKind& kind, SearchRow& row) {
  const auto parse = [&](FilePrefix& prefix) {
    switch (kind.family) {
      case HeaderFamily::kText:
        return ReadTextHeader(std::move(prefix.bytes), prefix.more_follows,
                              kind.extension == ".ash", row);
      case HeaderFamily::kRecord:
        return ReadRecordHeader(std::move(prefix.bytes), prefix.more_follows, row);
      case HeaderFamily::kConcrete:
        return ReadConcreteHeader(std::move(prefix.bytes), prefix.more_follows, row);
    }
    return HeaderParse::kComplete;
  };
  Result<FilePrefix> prefix = ReadFilePrefix(path, kHeaderPrefixBytes);
  if (!prefix) return prefix.error();
  if (parse(prefix.value()) == HeaderParse::kComplete) return Status::Ok();
  // A long memo: the whole file.
  prefix = ReadFilePrefix(path, std::numeric_limits<std::size_t>::max());
  if (!prefix) return prefix.error();
  parse(prefix.value());
  return Status::Ok();
}

}  // namespace qx::search
