// The search list of a large folder: 20,000 data files of every kind, a full
// rebuild against a plain open/read/close loop over the same header bytes,
// both in the same run. The counters give both times and their ratio.
//
//   build/bin/search_bench
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "search/header_readers.h"
#include "search/search_index.h"
#include "search/search_kinds.h"
#include "search/search_sort.h"

namespace {

namespace fs = std::filesystem;
using qx::search::kSearchKinds;

// The files cycle through the search kinds, so each kind gets close to an equal share.
constexpr int kFileCount = 20000;

// Each line is the stem plus its index and CRLF; for example, Lines(2, "x") gives "x0\r\nx1\r\n".
std::string Lines(int count, const std::string& stem) {
  std::string bytes;
  for (int i = 0; i < count; ++i)
    bytes += stem + std::to_string(i) + "\r\n";
  return bytes;
}

// A text data file of about the size a lab's files have: the headings
// section, then a grid block.
std::string TextFile(int n, bool asphalt) {
  // Only the asphalt files begin with the "1" flag line.
  std::string bytes = asphalt ? "1\r\n" : "";
  // The report numbers repeat every 500 files and the other number every 250, so the rows share
  // many values.
  bytes += "24-" + std::to_string(n % 500) + "\r\nSoil\r\nJ. Smith\r\n" + std::to_string(n % 250) +
           "\r\n15-Feb-11\r\n";
  bytes += Lines(8, "heading ");
  bytes += "Acme Construction Ltd\r\n12 Main Street\r\n||\r\nBridge deck, pier " +
           std::to_string(n) + "\r\n||\r\n\r\n||\r\n\r\n||\r\n\r\n||\r\n";
  // 300 grid lines, then the "||" that closes the block.
  bytes += Lines(300, "1") + "||\r\n";
  return bytes;
}

// Writes a length byte, then the text; replace takes out exactly text.size() bytes, so the string
// keeps its length. The text must be shorter than 256 bytes for the length byte to hold its size.
void PutText(std::string& bytes, std::size_t offset, const std::string& text) {
  bytes[offset] = static_cast<char>(text.size());
  bytes.replace(offset + 1, text.size(), text);
}

// Thirty zero-filled blocks of 256 bytes (7,680 bytes); the texts go at the start of blocks 0, 1
// and 8.
std::string RecordFile(int n) {
  std::string bytes(30 * 256, '\0');
  PutText(bytes, 0, "24-" + std::to_string(n % 500));
  bytes[21] = static_cast<char>(n % 100);
  // The packed value is stored in bytes 42–45, low byte first.
  const unsigned packed = (31u << 25) | (2u << 21) | (15u << 16);
  for (int i = 0; i < 4; ++i)
    bytes[42 + i] = static_cast<char>((packed >> (8 * i)) & 0xFF);
  PutText(bytes, 256, "Acme Construction Ltd\r\n12 Main Street");
  PutText(bytes, 8 * 256, "Bridge deck, pier " + std::to_string(n));
  return bytes;
}

// A length byte, the text and a closing zero; for example, "9" becomes the bytes 1, '9', 0.
std::string Counted(const std::string& text) {
  return std::string(1, static_cast<char>(text.size())) + text + std::string(1, '\0');
}

// 177 counted values, each number × 3 as text, except values 1, 25 and 26, which hold the report
// number, the client and the project.
std::string ConcreteFile(int n) {
  std::string bytes;
  for (int number = 1; number <= 177; ++number) {
    std::string value = std::to_string(number * 3);
    if (number == 1) value = "24-" + std::to_string(n % 500);
    if (number == 25) value = "Acme Construction Ltd\r\n12 Main Street";
    if (number == 26) value = "Bridge deck, pier " + std::to_string(n);
    bytes += Counted(value);
  }
  return bytes;
}

// Makes a folder under the system temp directory with a random suffix, writes all kFileCount files
// to it in the constructor, and removes the whole folder in the destructor.
class Folder {
 public:
  Folder() {
    std::random_device random;
    path_ = fs::temp_directory_path() / ("qx-search-bench-" + std::to_string(random()));
    fs::create_directories(path_);
    for (int n = 0; n < kFileCount; ++n) {
      const auto& kind = kSearchKinds[n % kSearchKinds.size()];
      // The index n makes every name unique.
      const std::string name = "24-" + std::to_string(n) + std::string(kind.extension);
      std::string bytes;
      switch (kind.family) {
        case qx::search::HeaderFamily::kText:
          // Text files get the flag line only for the ".ash" kind.
          bytes = TextFile(n, kind.extension == ".ash");
          break;
        case qx::search::HeaderFamily::kRecord:
          bytes = RecordFile(n);
          break;
        case qx::search::HeaderFamily::kConcrete:
          bytes = ConcreteFile(n);
          break;
      }
      // The temporary stream is flushed and closed at the end of this statement.
      std::ofstream(path_ / name, std::ios::binary) << bytes;
      names_.push_back(name);
    }
  }
  ~Folder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }
  const std::vector<std::string>& names() const { return names_; }

 private:
  fs::path path_;
  std::vector<std::string> names_;
};

// The plain loop: open, read the header bytes, close.
std::size_t PlainRead(const Folder& folder) {
  // One byte more than the header prefix is read from each file.
  std::vector<char> buffer(qx::search::kHeaderPrefixBytes + 1);
  std::size_t total = 0;
  for (const std::string& name : folder.names()) {
    std::FILE* file = std::fopen((folder.path() / name).c_str(), "rb");
    // A file that cannot be opened is skipped.
    if (!file) continue;
    // The total of bytes read is returned so that DoNotOptimize has a value to keep.
    total += std::fread(buffer.data(), 1, buffer.size(), file);
    std::fclose(file);
  }
  return total;
}

double Seconds(std::chrono::steady_clock::duration duration) {
  return std::chrono::duration<double>(duration).count();
}

// The folder is built once, before the loop, so writing the files is never timed; each iteration
// times a rebuild and then the plain read of the same files.
void BM_FullRebuild(benchmark::State& state) {
  const Folder folder;
  qx::search::SearchCriteria criteria;
  criteria.folder = folder.path().string();
  criteria.kinds.fill(true);
  double rebuild_total = 0;
  double plain_total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    qx::search::RebuildResult result = qx::search::Rebuild(criteria);
    const auto rebuilt = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(PlainRead(folder));
    const auto plain = std::chrono::steady_clock::now();
    // A rebuild that misses any file ends the benchmark with an error.
    if (result.rows.size() != static_cast<std::size_t>(kFileCount)) {
      state.SkipWithError("the rebuild did not list every file");
      break;
    }
    rebuild_total += Seconds(rebuilt - start);
    plain_total += Seconds(plain - rebuilt);
    // With manual time, the reported iteration time is the rebuild alone.
    state.SetIterationTime(Seconds(rebuilt - start));
  }
  // Both totals are averaged over the iterations; ratio is rebuild over plain, so 2.0 s against
  // 0.5 s gives 4.
  state.counters["rebuild_s"] =
      benchmark::Counter(rebuild_total, benchmark::Counter::kAvgIterations);
  state.counters["plain_read_s"] =
      benchmark::Counter(plain_total, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = plain_total > 0 ? rebuild_total / plain_total : 0;
}
// Exactly five iterations are run.
BENCHMARK(BM_FullRebuild)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Sorting 20,000 rows by a date column (the costliest key).
void BM_SortByReportDate(benchmark::State& state) {
  // The fixed seed 7 gives the same dates in every run: day 1–28, year 10–24, for example
  // "5-Feb-13".
  std::vector<qx::search::SearchRow> rows(kFileCount);
  std::mt19937 random(7);
  for (auto& row : rows) {
    row.cells[qx::search::kReportDateColumn] =
        std::to_string(1 + random() % 28) + "-Feb-" + std::to_string(10 + random() % 15);
  }
  for (auto _ : state) {
    // Each iteration sorts a fresh copy so that every sort starts from the same unsorted order;
    // making the copy is inside the timed loop.
    std::vector<qx::search::SearchRow> copy = rows;
    qx::search::SortRows(copy, {qx::search::kReportDateColumn, qx::search::SortOrder::kAscending});
    benchmark::DoNotOptimize(copy.data());
  }
}
BENCHMARK(BM_SortByReportDate)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
