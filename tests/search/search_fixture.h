// Data files of the three families written byte by byte into a fresh folder,
// with chosen modification days, for the search tests.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "core/base/date.h"

namespace qx::search::testing {

class TempFolder {
 public:
  TempFolder() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() /
            ("qx-search-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string folder() const { return path_.string() + "/"; }

  // Writes `bytes` as `name`, last modified at noon (UTC) of `day`.
  std::filesystem::path Write(const std::string& name, const std::string& bytes,
                              Date day = {2024, 5, 10}) const {
    const std::filesystem::path file = path_ / name;
    std::ofstream(file, std::ios::binary) << bytes;
    SetModified(file, day);
    return file;
  }

  static void SetModified(const std::filesystem::path& file, Date day) {
    using namespace std::chrono;
    const sys_days days = year_month_day(year(day.year), month(static_cast<unsigned>(day.month)),
                                         std::chrono::day(static_cast<unsigned>(day.day)));
    std::filesystem::last_write_time(
        file, file_clock::from_sys(time_point_cast<seconds>(days + hours(12))));
  }

 private:
  std::filesystem::path path_;
};

// A listed data file whose bytes cannot be read. The super-user reads every
// file whatever its permissions, so then the name leads to a file that fails
// on reading (the process's own memory at offset 0).
inline void MakeUnreadable(const std::filesystem::path& file) {
  std::filesystem::remove(file);
  std::ofstream(file) << "x";
  std::filesystem::permissions(file, std::filesystem::perms::none);
  if (std::ifstream(file).good()) {
    std::filesystem::remove(file);
    std::filesystem::create_symlink("/proc/self/mem", file);
  }
}

inline std::string CrLfLines(std::initializer_list<std::string> lines) {
  std::string bytes;
  for (const std::string& line : lines)
    bytes += line + "\r\n";
  return bytes;
}

// A text data file's headings section followed by a little of the kind's own
// part. `client` and `project` are memo lines (empty: an empty memo).
inline std::string TextFile(const std::string& job, const std::string& report,
                            const std::string& date, const std::string& client,
                            const std::string& project, bool asphalt = false) {
  std::string bytes = asphalt ? CrLfLines({"1"}) : std::string();
  bytes += CrLfLines({job, "Sample type", "Sampled by", report, date, "slot 4", "slot 5", "slot 11",
                      "slot 12", "slot 13", "slot 14", "slot 6", "slot 7"});
  bytes += CrLfLines({client, "Second client line", "||"});
  bytes += CrLfLines({project, "||", "", "||", "", "||", "", "||", "grid", "||"});
  return bytes;
}

// Short text field of a record: length byte, then the characters.
inline void PutText(std::string& record, int offset, const std::string& text) {
  record[offset] = static_cast<char>(text.size());
  record.replace(offset + 1, text.size(), text);
}

inline void PutUint32(std::string& record, int offset, std::uint32_t value) {
  for (int i = 0; i < 4; ++i)
    record[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A record data file of `record_count` records: the job number, the report
// number's byte (and text at 63 when given), the packed report date, the
// client in record 2 and the description in record 9.
inline std::string RecordFile(const std::string& job, int report_byte,
                              const std::string& report_text, std::uint32_t packed_date,
                              const std::string& client, const std::string& description,
                              int record_count = 12) {
  std::vector<std::string> records(record_count, std::string(256, '\0'));
  PutText(records[0], 0, job);
  records[0][21] = static_cast<char>(report_byte);
  PutUint32(records[0], 42, packed_date);
  if (!report_text.empty()) PutText(records[0], 63, report_text);
  if (record_count > 1) PutText(records[1], 0, client);
  if (record_count > 8) PutText(records[8], 0, description);
  std::string bytes;
  for (const std::string& record : records)
    bytes += record;
  return bytes;
}

// Counted text value of the concrete file.
inline std::string Counted(const std::string& text) {
  return std::string(1, static_cast<char>(std::min<std::size_t>(text.size(), 255))) + text +
         std::string(1, '\0');
}

// A concrete file: the values 1-26 and a few after them.
inline std::string ConcreteFile(const std::string& job, const std::string& report,
                                const std::string& date, const std::string& client,
                                const std::string& project) {
  std::string bytes;
  for (int number = 1; number <= 30; ++number) {
    std::string value = "v" + std::to_string(number);
    if (number == 1) value = job;
    if (number == 16) value = report;
    if (number == 17) value = date;
    if (number == 25) value = client;
    if (number == 26) value = project;
    bytes += Counted(value);
  }
  return bytes;
}

}  // namespace qx::search::testing
