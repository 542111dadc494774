// One report run: the page frame around the current kind's body, drawn on a
// report canvas. The run values are set at its start and by the page head;
// the kinds' bodies read them and may move the foot top and the right edge.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/report/report_canvas.h"
#include "core/report/report_inputs.h"

namespace qx {

// The box the signature picture is stretched into.
struct SignatureBox {
  double x = 0;
  double y = 0;
  double width = 1.0;
  double height = 0.4;
};

// The report's line width for rules, grids and curves, in canvas pen units
// (-1: a hundredth of an inch).
inline constexpr double kReportLineWidth = -1;

struct ReportRunValues {
  double right_edge = 0;           // page width - right margin; bodies may move it left
  double usable_width = 0;         // page width less both margins
  double usable_height = 0;        // page height less both margins
  double foot_top = 0;             // 0.75 x page height; bodies may move it
  double proctor_chart_left = 0;   // left margin + 4
  std::string log_depth_unit;      // " meters" or " feet" for Log, else ""
  std::string justification_word;  // "RIGHT", or the concrete option in capitals
  double right_column_edge = 0;    // left side of the head's label-and-value column
  double left_column_bottom = 0;   // last baseline of the page head (H)
  double right_column_end = 0;     // y after the heading pairs and copies-to (Hn)
  double head_end = 0;             // y after the "Page" line
  double body_top = 0;             // left column bottom + System Text line height
  double system_text_line_height = 0;
  double user_text_line_height = 0;
  SignatureBox signature_box;
  double line_width = kReportLineWidth;
  bool remarks_rule_off = false;  // the document's flag; a body may set it (no rule over the foot)
};

inline constexpr std::string_view kProctorBodyErrorPrefix =
    "Proctor Report data error. Check your data. ";

class ReportRun {
 public:
  // `inputs.document` must be set.
  ReportRun(ReportCanvas& canvas, ReportInputs inputs);

  // The whole report: run values, page head, the kind's body, the page foot
  // (unless the kind draws its own) and the signature picture when one is
  // chosen.
  void Run();
  // Step one of the run: every run value to its starting value.
  void SetStartValues();

  ReportCanvas& canvas() { return canvas_; }
  const ReportInputs& inputs() const { return inputs_; }
  const Document& document() const { return *inputs_.document; }
  std::optional<TestKind> kind() const { return inputs_.document->kind(); }
  bool IsKind(TestKind kind) const { return this->kind() == kind; }
  const ReportFonts& fonts() const { return inputs_.fonts; }
  ReportRunValues& values() { return values_; }
  const ReportRunValues& values() const { return values_; }

  // A message box of the report (bodies report their data errors here).
  void ShowMessage(std::string_view text) const;
  // An error that stopped the kind's body; the run goes on with the foot. The
  // Proctor body's message starts with kProctorBodyErrorPrefix.
  void ShowBodyError(std::string_view error_text) const;

 private:
  void PrintBody();

  ReportCanvas& canvas_;
  ReportInputs inputs_;
  ReportRunValues values_;
};

}  // namespace qx
