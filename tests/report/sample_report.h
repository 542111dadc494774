// A small two-page report as a report run would record it, shared by the
// output tests.
#pragma once

#include <filesystem>
#include <string>

#include "report/recording_device.h"

namespace qx::testing {

inline ReportFont SampleFont(const char* name, double size, bool bold = false,
                             ReportColor color = kBlack) {
  ReportFont font;
  font.name = name;
  font.size = size;
  font.bold = bold;
  font.color = color;
  return font;
}

inline std::string PageLine() {
  return "Page " + std::string(kCurrentPageMacro) + " of " + std::string(kTotalPagesMacro);
}

// Page 1: title, a labelled value, a non-ASCII text, a ruled line, a shaded
// box, the picture and the page line. Page 2: a remark and the page line.
inline RecordedReport RecordSampleReport(const std::filesystem::path& picture,
                                         PageOrientation orientation = PageOrientation::kPortrait,
                                         PaperSize paper = PaperSize::kLetter) {
  RecordingDevice device(orientation, paper);
  const ReportFont title = SampleFont("Arial", 18, true, kRed);
  device.DrawText(device.PageWidth() - 0.5 - device.TextWidth("SIEVE ANALYSIS", title), 0.75,
                  "SIEVE ANALYSIS", title);
  device.DrawText(1.0, 2.0, "Project:", SampleFont("Arial", 10, true));
  device.DrawText(1.75, 2.0, "Bridge 12 & Ramp <B>", SampleFont("Times New Roman", 11));
  device.DrawText(1.0, 2.25, "Temperature 23 °C, density ± 0.5 µg", SampleFont("Courier New", 9));
  device.DrawLine({0.5, 2.5}, {8.0, 2.5}, ReportPen{kBlack, 1.5, PenStyle::kSolid});
  device.DrawRectangle({1.0, 3.0}, {3.0, 4.0}, ReportPen{},
                       ReportBrush{0xC0C0C0, BrushStyle::kSolid});
  device.DrawPicture({5.0, 3.0}, {7.0, 4.0}, picture.string());
  device.DrawText(1.0, 10.25, PageLine(), SampleFont("Arial", 8));
  device.NewPage();
  device.DrawText(1.0, 1.0, "Remarks continue here", SampleFont("Arial", 10));
  device.DrawText(1.0, 10.25, PageLine(), SampleFont("Arial", 8));
  return device.TakeReport();
}

}  // namespace qx::testing
