// The program's recording device with the fixed text metrics of the test
// device (0.01 x size inches a character, lines of size / 72 x 1.2 inches),
// so that a recorded report does not depend on the fonts installed here.
#pragma once

#include "report/recording_device.h"
#include "support/fake_device.h"

namespace qx::testing {

// Drawing, page size and page calls are passed unchanged to the wrapped RecordingDevice. Text
// measuring is answered here, from the font size alone, so every position the report run computes
// comes from these fixed metrics.
class FixedMetricsRecorder final : public CanvasDevice {
 public:
  // Orientation and paper go to the recorder, which then supplies the page width and height.
  explicit FixedMetricsRecorder(PageOrientation orientation = PageOrientation::kPortrait,
                                PaperSize paper = PaperSize::kLetter)
      : recorder_(orientation, paper) {}

  double PageWidth() const override { return recorder_.PageWidth(); }
  double PageHeight() const override { return recorder_.PageHeight(); }
  PageOrientation Orientation() const override { return recorder_.Orientation(); }

  // Face, bold and italic are ignored; only the text and the size decide the width.
  double TextWidth(std::string_view utf8, const ReportFont& font) override {
    return FakeTextWidth(utf8, font.size);
  }
  double LineHeight(const ReportFont& font) override { return FakeLineHeight(font.size); }
  // The ascent is the point size in inches: a 12-point font has an ascent of 12 / 72 ≈ 0.167 inch.
  double Ascent(const ReportFont& font) override { return font.size / 72.0; }

  // The baseline and position arrive already computed from the fixed metrics above, so the
  // recorded coordinates are the same on every machine.
  void DrawText(double x, double baseline_y, std::string_view utf8,
                const ReportFont& font) override {
    recorder_.DrawText(x, baseline_y, utf8, font);
  }
  void DrawLine(ReportPoint from, ReportPoint to, const ReportPen& pen) override {
    recorder_.DrawLine(from, to, pen);
  }
  void DrawRectangle(ReportPoint top_left, ReportPoint bottom_right, const ReportPen& pen,
                     const ReportBrush& brush) override {
    recorder_.DrawRectangle(top_left, bottom_right, pen, brush);
  }
  void DrawEllipse(ReportPoint top_left, ReportPoint bottom_right, const ReportPen& pen,
                   const ReportBrush& brush) override {
    recorder_.DrawEllipse(top_left, bottom_right, pen, brush);
  }
  void DrawPolygon(const std::vector<ReportPoint>& points, const ReportPen& pen,
                   const ReportBrush& brush) override {
    recorder_.DrawPolygon(points, pen, brush);
  }
  // The recorder's result is returned unchanged, so the caller sees whether it reported the
  // picture as drawn.
  bool DrawPicture(ReportPoint top_left, ReportPoint bottom_right,
                   const std::string& file_path) override {
    return recorder_.DrawPicture(top_left, bottom_right, file_path);
  }
  bool DrawTiledPicture(ReportPoint top_left, ReportPoint bottom_right,
                        const std::string& file_path) override {
    return recorder_.DrawTiledPicture(top_left, bottom_right, file_path);
  }
  void NewPage() override { recorder_.NewPage(); }

  // The fixture calls this after ReportRun::Run has drawn every page.
  RecordedReport TakeReport() { return recorder_.TakeReport(); }

 private:
  // This is the only state; every drawing and page query goes to it.
  RecordingDevice recorder_;
};

}  // namespace qx::testing
