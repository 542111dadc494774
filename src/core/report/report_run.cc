/*
 * Drives one report over a shared canvas and the shared run values. SetStartValues first resets
 * the values from the page size and margins and measures both text line heights. Then the page
 * head, the current kind's body and the page foot are printed in that order. A body that throws a
 * std::exception is reported through the message callback and the run goes on, so the foot and the
 * signature are still drawn.
 */
#include "core/report/report_run.h"

#include <cassert>
#include <exception>

#include "core/base/text_util.h"
#include "core/document/kind_page.h"
#include "core/report/page_frame.h"

namespace qx {
namespace {

constexpr double kFootTopFraction = 0.75;
constexpr double kProctorChartOffset = 4.0;
constexpr double kInitialRightColumnInset = 3.0;
constexpr double kSignatureInsetX = 2.75;
constexpr double kSignatureInsetY = 1.25;
constexpr double kLogSignatureTop = 10.5;

}  // namespace

ReportRun::ReportRun(ReportCanvas& canvas, ReportInputs inputs)
    : canvas_(canvas), inputs_(std::move(inputs)) {
  assert(inputs_.document && "a report run needs the document");
}

void ReportRun::SetStartValues() {
  ReportCanvas& c = canvas_;
  const double width = c.PageWidth();
  const double height = c.PageHeight();
  // Fresh values come first, so nothing carries over from an earlier run on the same object.
  values_ = ReportRunValues{};

  values_.signature_box.x = width - kSignatureInsetX;
  // Log reports put the signature at a fixed 10.5 inches down. Other kinds put it 1.25 inches
  // above the page bottom: 11 - 1.25 = 9.75 on an 11-inch page.
  values_.signature_box.y = IsKind(TestKind::kLog) ? kLogSignatureTop : height - kSignatureInsetY;
  if (IsKind(TestKind::kLog)) values_.log_depth_unit = inputs_.imperial ? " feet" : " meters";
  values_.usable_width = width - c.MarginLeft() - c.MarginRight();
  values_.usable_height = height - c.MarginTop() - c.MarginBottom();
  values_.right_edge = width - c.MarginRight();
  values_.foot_top = kFootTopFraction * height;
  values_.proctor_chart_left = c.MarginLeft() + kProctorChartOffset;
  values_.justification_word =
      IsKind(TestKind::kConcrete) ? ToUpperAscii(inputs_.concrete.justification) : "RIGHT";
  values_.right_column_edge = width - kInitialRightColumnInset;
  values_.remarks_rule_off = document().frame_flags().remarks_rule_off;

  // The heights are measured through the canvas in each font. This leaves the canvas font set to
  // User Text when the head starts.
  c.SetFont(fonts().SystemTextFont());
  values_.system_text_line_height = c.LineHeight();
  c.SetFont(fonts().UserTextFont());
  values_.user_text_line_height = c.LineHeight();
}

void ReportRun::Run() {
  SetStartValues();
  PrintPageHead(*this);
  PrintBody();
  if (document().frame_flags().own_page_foot) {
    // A kind that draws its own foot gets foot_top at the bottom margin instead, and no page foot
    // is printed.
    values_.foot_top = canvas_.PageHeight() - canvas_.MarginBottom();
  } else {
    PrintPageFoot(*this);
  }
  if (!document().current_signature().empty()) PrintSignature(*this);
}

void ReportRun::PrintBody() {
  // With no kind there is no body, but the head, foot and signature still print.
  if (!kind()) return;
  try {
    document().page(*kind()).PrintReportBody(*this);
  } catch (const std::exception& error) {
    // A body that fails part-way still gets its frame completed.
    ShowBodyError(error.what());
  }
}

void ReportRun::ShowMessage(std::string_view text) const {
  if (inputs_.show_message) inputs_.show_message(text);
}

void ReportRun::ShowBodyError(std::string_view error_text) const {
  if (IsKind(TestKind::kProctor)) {
    ShowMessage(std::string(kProctorBodyErrorPrefix) + std::string(error_text));
  } else {
    ShowMessage(error_text);
  }
}

}  // namespace qx
