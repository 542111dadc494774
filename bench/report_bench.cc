// Time of one report generation and output: a one-page report of typical
// content (a letterhead picture, about 60 texts in the six report fonts and
// 30 ruled lines of a table) recorded and rendered to PDF, to HTML and to a
// preview image.
#include <QColor>
#include <QGuiApplication>
#include <QImage>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "report/headless_environment.h"
#include "report/html_export.h"
#include "report/page_renderer.h"
#include "report/pdf_export.h"
#include "report/recording_device.h"

namespace qx {
namespace {

// Holds the bench's temporary folder as a function-local static; it stays empty until main assigns
// the folder made by mkdtemp, so main must set it before WriteLetterhead or any benchmark runs.
std::filesystem::path& BenchFolder() {
  static std::filesystem::path folder;
  return folder;
}

// WriteLetterhead writes and RecordReport draws this same path, so both rely on BenchFolder
// already being set.
std::filesystem::path LetterheadPicture() {
  return BenchFolder() / "letterhead.bmp";
}

// A logo-like picture: a few flat colours and a smooth band.
void WriteLetterhead() {
  // The picture has three regions: the rows below y = 250 are a solid dark blue band, the first
  // 300 columns are a colour ramp, and the rest is a check of 40-pixel squares; for example x =
  // 350, y = 10 gives 8 + 0 = 8, which is even, so that pixel is light grey.
  QImage image(900, 340, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      QColor colour = Qt::white;
      if (y > 250)
        colour = QColor(20, 60, 140);
      else if (x < 300)
        colour = QColor(x % 256, (x + y) % 256, 200);
      else if ((x / 40 + y / 40) % 2 == 0)
        colour = QColor(230, 230, 230);
      image.setPixelColor(x, y, colour);
    }
  }
  // Qt picks the image format from the ".bmp" suffix; the result of save is not checked.
  image.save(QString::fromStdString(LetterheadPicture().string()));
}

// Only size, weight and colour are set; every other ReportFont field keeps its default.
ReportFont Font(double size, bool bold = false, ReportColor color = kBlack) {
  ReportFont font;
  font.size = size;
  font.bold = bold;
  font.color = color;
  return font;
}

// Draws the whole page on a RecordingDevice in the device's page units and hands back what was
// recorded, so every benchmark below times the same drawing calls.
RecordedReport RecordReport() {
  RecordingDevice device;
  const ReportFont name = Font(18, true);
  const ReportFont address = Font(8);
  const ReportFont system = Font(10, true);
  const ReportFont user = Font(10);
  const ReportFont disclaimer = Font(8);
  const ReportFont title = Font(18, true, 0x800000);
  // Right edge that the title is aligned to: half a unit in from the page width.
  const double right = device.PageWidth() - 0.5;

  device.DrawPicture({0.5, 0.25}, {3.5, 1.375}, LetterheadPicture().string());
  // Right-aligned: the measured width is subtracted so the title ends exactly at `right`.
  device.DrawText(right - device.TextWidth("SIEVE ANALYSIS", title), 0.5, "SIEVE ANALYSIS", title);
  device.DrawText(0.5, 1.6, "Materials Testing Laboratory", name);
  device.DrawText(0.5, 1.8, "1200 Industrial Parkway, Springfield", address);
  device.DrawText(0.5, 1.95, "Phone (555) 010-2000", address);

  // Heading pairs: 12 labels and values.
  double y = 0.9;
  for (int i = 0; i < 12; ++i) {
    const std::string label = "Heading " + std::to_string(i + 1) + ": ";
    // Labels end at x = 5.0 and values start there, so each label's colon and space sit just
    // before its value.
    device.DrawText(5.0 - device.TextWidth(label, system), y, label, system);
    device.DrawText(5.0, y, "Value of field " + std::to_string(i + 1), user);
    y += device.LineHeight(user);
  }

  // A sieve table: 8 rows of 3 columns, ruled.
  const char* sizes[] = {"3/4\"", "1/2\"",  "3/8\"",  "No. 4",
                         "No. 8", "No. 16", "No. 50", "No. 200"};
  // The header row sits at 3.5 and each of the 8 rows is 0.25 lower, so the last row is at 5.5.
  y = 3.5;
  for (int column = 0; column < 3; ++column) {
    const char* headers[] = {"Sieve", "Retained (g)", "Passing (%)"};
    device.DrawText(1.0 + column * 1.5, y, headers[column], system);
  }
  for (int row = 0; row < 8; ++row) {
    y += 0.25;
    device.DrawText(1.0, y, sizes[row], user);
    // For row 2 this gives "174.4" retained (100 + 74) and "78.0" passing (100 - 22); both are
    // right-aligned, at 3.4 and 4.9.
    const std::string retained = std::to_string(100 + row * 37) + ".4";
    const std::string passing = std::to_string(100 - row * 11) + ".0";
    device.DrawText(3.4 - device.TextWidth(retained, user), y, retained, user);
    device.DrawText(4.9 - device.TextWidth(passing, user), y, passing, user);
  }
  // Width 0 is the thinnest pen.
  const ReportPen thin{kBlack, 0, PenStyle::kSolid};
  // Ten rules 0.25 apart run from 3.3 to 3.3 + 9 × 0.25 = 5.55, the same span as the vertical
  // rules below.
  for (int row = 0; row < 10; ++row) {
    const double line_y = 3.3 + row * 0.25;
    device.DrawLine({0.9, line_y}, {5.0, line_y}, thin);
  }
  // Four verticals 1.367 apart fall at 0.9, 2.267, 3.634 and 5.001, closing the table at about x =
  // 5.0.
  for (int column = 0; column < 4; ++column)
    device.DrawLine({0.9 + column * 1.367, 3.3}, {0.9 + column * 1.367, 5.55}, thin);

  // Chart grid with its labels.
  for (int i = 0; i < 16; ++i) {
    const double x = 5.3 + i * 0.17;
    device.DrawLine({x, 3.3}, {x, 6.3}, ReportPen{0x808080, 0.5, PenStyle::kDot});
    if (i % 2 == 0) device.DrawText(x - 0.05, 6.45, std::to_string(i * 10), disclaimer);
  }
  // The frame is 5.3 to 7.95 wide, just past the last grid line; the default brush is used for its
  // fill.
  device.DrawRectangle({5.3, 3.3}, {7.95, 6.3}, ReportPen{kBlack, 1, PenStyle::kSolid},
                       ReportBrush{});

  // Remarks, disclaimer, signature line and page number.
  y = 8.25;
  for (int i = 0; i < 6; ++i) {
    device.DrawText(0.5, y, "Remark line " + std::to_string(i + 1) + " on the sample as received.",
                    user);
    y += device.LineHeight(user);
  }
  for (int i = 0; i < 3; ++i) {
    device.DrawText(0.5, y, "Reporting of these test results constitutes a testing service only.",
                    disclaimer);
    y += device.LineHeight(disclaimer);
  }
  device.DrawText(0.5, 10.1, "Materials Testing Laboratory", system);
  device.DrawLine({2.7, 10.1}, {5.2, 10.1}, thin);
  // The page number is written as the two macro strings, not as digits.
  device.DrawText(0.5, 10.4,
                  "Page " + std::string(kCurrentPageMacro) + " of " + std::string(kTotalPagesMacro),
                  address);
  // Ends recording and returns the report.
  return device.TakeReport();
}

// Times recording alone; DoNotOptimize keeps the result from being discarded.
void BM_Record(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(RecordReport());
}
BENCHMARK(BM_Record)->Unit(benchmark::kMillisecond);

// The report is recorded again in each iteration, so the PDF time includes the recording time.
void BM_RecordAndRenderPdf(benchmark::State& state) {
  for (auto _ : state) {
    Result<QByteArray> pdf = RenderPdf(RecordReport());
    if (!pdf) state.SkipWithError(pdf.error().message.c_str());
    benchmark::DoNotOptimize(pdf);
  }
}
BENCHMARK(BM_RecordAndRenderPdf)->Unit(benchmark::kMillisecond);

// Each iteration writes over the same report.pdf in the bench folder.
void BM_RecordAndExportPdfFile(benchmark::State& state) {
  const auto path = BenchFolder() / "report.pdf";
  for (auto _ : state) {
    const Status status = ExportPdf(RecordReport(), path);
    if (!status) state.SkipWithError(status.error().message.c_str());
  }
}
BENCHMARK(BM_RecordAndExportPdfFile)->Unit(benchmark::kMillisecond);

void BM_RecordAndRenderHtml(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(RenderHtml(RecordReport()));
}
BENCHMARK(BM_RecordAndRenderHtml)->Unit(benchmark::kMillisecond);

// The report is recorded once, outside the loop, so only the rendering of page 0 at 96 dpi is
// timed.
void BM_RenderPreviewImage96Dpi(benchmark::State& state) {
  const RecordedReport report = RecordReport();
  for (auto _ : state)
    benchmark::DoNotOptimize(RenderPageImage(report, 0, 96));
}
BENCHMARK(BM_RenderPreviewImage96Dpi)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qx

// The headless environment is made before the application and lasts the whole run.
int main(int argc, char** argv) {
  qx::HeadlessEnvironment headless;
  std::string bench_folder = (std::filesystem::temp_directory_path() / "qx-bench-XXXXXX").string();
  // mkdtemp replaces the trailing XXXXXX in the string's own buffer; if it fails, the bench exits
  // with 1 before anything runs.
  if (::mkdtemp(bench_folder.data()) == nullptr) return 1;
  qx::BenchFolder() = bench_folder;

  int result = 0;
  {
    // The application lives only inside this block, so it is destroyed before the folder is
    // removed.
    QGuiApplication application(argc, argv);
    // The picture is written once, after the application exists and before any benchmark runs.
    qx::WriteLetterhead();
    benchmark::Initialize(&argc, argv);
    // Unrecognised arguments give exit status 1, and no benchmark is run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
      result = 1;
    } else {
      benchmark::RunSpecifiedBenchmarks();
      benchmark::Shutdown();
    }
  }
  // Errors while removing the folder are ignored.
  std::error_code ignored;
  std::filesystem::remove_all(bench_folder, ignored);
  return result;
}
