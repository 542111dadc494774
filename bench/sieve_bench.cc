// Time of the sieve calculations on a 40-row split analysis and on growing
// grids, and of a whole sieve test opened, recomputed and exported to PDF.
#include <QGuiApplication>

#include <algorithm>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "core/base/grid.h"
#include "core/files/record.h"
#include "kinds/sieve/fineness_modulus.h"
#include "kinds/sieve/percent_passing.h"
#include "kinds/sieve/sieve_file.h"
#include "kinds/sieve/sieve_grid.h"
#include "report/headless_environment.h"
#include "report/report_generation.h"
#include "session/session.h"

namespace qx {
namespace {

// Two portions of 19 sieves and a pan each, separated by a blank row.
Grid SplitGrid() {
  Grid grid = sieve::NewSieveGrid();
  grid.SetRowCount(42);
  int row = 1;
  for (int portion = 0; portion < 2; ++portion) {
    double size = portion == 0 ? 75 : 4.75;
    for (int i = 0; i < 19; ++i, ++row) {
      grid.SetCell(sieve::kSizeCol, row, std::to_string(size));
      grid.SetCell(sieve::kMassCol, row, std::to_string(50 + 7 * i));
      size /= 1.4;
    }
    grid.SetCell(sieve::kMassCol, row++, "120.5");
    ++row;  // the blank separator row
  }
  return grid;
}

void BM_RecomputeSplitGrid(benchmark::State& state) {
  Grid grid = SplitGrid();
  const std::vector<std::string> fm_sieves = {"10.0", "5.0",   "2.5",  "1.25",
                                              "0.63", "0.315", "0.160"};
  for (auto _ : state) {
    sieve::calcgrid(grid, {}, 3);
    benchmark::DoNotOptimize(sieve::calcfm(grid, fm_sieves));
  }
}
BENCHMARK(BM_RecomputeSplitGrid)->Unit(benchmark::kMicrosecond);

// One portion of `rows` - 1 sieves and a pan: the longest run that every row
// of the percent passing has to account for. calcgrid runs after every key,
// so its time must grow in step with the rows, not with their square.
Grid LongPortion(int rows) {
  Grid grid = sieve::NewSieveGrid();
  grid.SetRowCount(rows + 1);
  double size = 100;
  for (int row = 1; row < rows; ++row) {
    grid.SetCell(sieve::kSizeCol, row, std::to_string(size));
    grid.SetCell(sieve::kMassCol, row, std::to_string(1 + row % 17));
    size *= 0.999;
  }
  grid.SetCell(sieve::kMassCol, rows, "120.5");
  return grid;
}

void BM_CalcgridRows(benchmark::State& state) {
  Grid grid = LongPortion(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    sieve::calcgrid(grid, {}, 3);
    benchmark::ClobberMemory();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CalcgridRows)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(32000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// A ".siv" of `rows` row records read and recomputed as Open does; past the
// row limit it is refused, which must be as quick.
void BM_ReadSieveFileRows(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  sieve::SieveData data;
  data.grid = LongPortion(std::min(rows, sieve::kMaxSieveRows));
  HeadingTexts headings;
  headings.SetText(kReportNumberSlot, "1");
  std::string bytes = sieve::WriteSieveFile(headings, data).value().bytes;
  // The writer stores no more than the limit; a longer file is made by hand.
  const std::string last_record = bytes.substr(bytes.size() - kRecordSize);
  for (int row = sieve::kMaxSieveRows; row < rows; ++row)
    bytes += last_record;
  for (auto _ : state) {
    HeadingTexts read_headings;
    sieve::SieveData read;
    if (sieve::ReadSieveFile(bytes, read_headings, read)) sieve::calcgrid(read.grid, {}, 3);
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(BM_ReadSieveFileRows)
    ->Arg(sieve::kMaxSieveRows)
    ->Arg(32000)
    ->Unit(benchmark::kMillisecond);

// The bundled example workspace's split test, as `quarnix-cli export` does it.
void BM_OpenRecomputeExportPdf(benchmark::State& state) {
  const std::string workspace = QX_EXAMPLE_WORKSPACE;
  const std::filesystem::path out = std::filesystem::temp_directory_path() / "qx_sieve_bench.pdf";
  Session session(workspace);
  for (auto _ : state) {
    session.document().Open(workspace + "24-0203-5.siv");
    const RecordedReport report = GenerateReport(session.MakeReportInputs());
    if (!ExportReport(report, out, ReportFileFormat::kPdf)) state.SkipWithError("export failed");
  }
  std::filesystem::remove(out);
}
BENCHMARK(BM_OpenRecomputeExportPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qx

int main(int argc, char** argv) {
  qx::HeadlessEnvironment headless;
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
