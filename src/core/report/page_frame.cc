// The page head and its heading pairs.
#include "core/report/page_frame.h"

#include <algorithm>

#include "core/base/text_util.h"
#include "core/headings/heading_slots.h"

namespace qx {
namespace {

// Where the letterhead logo is stretched, and where the left column goes on
// under it.
constexpr ReportPoint kLetterheadTopLeft{0.5, 0.25};
constexpr ReportPoint kLetterheadBottomRight{3.5, 1.375};
constexpr double kUnderLetterheadY = 1.25;
// The captions "To: " and "Project: " end half an inch into the page's text.
constexpr double kCaptionIndent = 0.5;
// The landscape head packs its heading pairs closer.
constexpr double kLandscapePairTightening = 0.2;
// Widths that add up to exactly the room available still fit.
constexpr double kWidthTolerance = 1e-9;

// The value of a head line, placed by the justification word. A "LEFT" value
// that would start left of where its label ends follows the label instead.
void PrintJustifiedValue(ReportRun& run, std::string_view value, double label_end,
                         std::string_view tight_gap) {
  ReportCanvas& c = run.canvas();
  const ReportRunValues& v = run.values();
  const double middle = v.right_column_edge + (v.right_edge - v.right_column_edge) / 2;
  std::string_view word = v.justification_word;
  // A label that reaches the middle leaves no blank before a value printed
  // there: the value follows the label instead.
  if (word == "LEFT" && label_end + c.TextWidth(tight_gap) > middle) word = "TIGHT";
  // A right-aligned value that would run into a long label goes on the next
  // line, so that neither is printed over the other.
  if (word != "LEFT" && word != "TIGHT" &&
      v.right_edge - c.TextWidth(value) < label_end + c.TextWidth(tight_gap)) {
    c.CrLf();
  }
  if (word == "LEFT") {
    c.PrintLeft(value, middle);
  } else if (word == "TIGHT") {
    c.PrintLeft(std::string(tight_gap) + std::string(value), label_end);
  } else {
    c.PrintRight(value, v.right_edge);
  }
}

std::string HeadTitle(const ReportRun& run) {
  const std::string& plate = run.inputs().log_plate_number;
  if (run.IsKind(TestKind::kLog) && !plate.empty() && plate.front() == '*') {
    return plate.substr(1);
  }
  return run.document().report_title();
}

// The company block, or the room under the letterhead logo; both end with one
// blank line after a one-line company text and two after a longer one.
void PrintLeftColumnTop(ReportRun& run) {
  ReportCanvas& c = run.canvas();
  const ReportInputs& in = run.inputs();
  const std::vector<std::string> lines = SplitLines(in.company_text);
  const int blank_lines = lines.size() == 1 ? 1 : 2;
  c.Home();
  if (in.letterhead_found) {
    c.SetFont(run.fonts().SystemTextFont());
    c.set_y(kUnderLetterheadY);
  } else {
    c.SetFont(run.fonts().NameFont());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i == 1) c.SetFont(run.fonts().AddressFont());
      c.PrintLeft(lines[i], c.MarginLeft());
      c.CrLf();
    }
  }
  for (int i = 0; i < blank_lines; ++i)
    c.CrLf();
}

void PrintCaptionedMemo(ReportRun& run, std::string_view caption, int slot) {
  ReportCanvas& c = run.canvas();
  const double left = c.MarginLeft() + kCaptionIndent;
  c.SetFont(run.fonts().SystemTextFont());
  c.PrintRight(caption, left);
  c.SetFont(run.fonts().UserTextFont());
  MemoBuffer memo(run.document().headings().Text(slot), left,
                  run.values().right_column_edge - kCaptionIndent);
  c.PrintMemo(memo, 0, false);
}

void PrintSlotPair(ReportRun& run, int slot) {
  const Document& doc = run.document();
  PrintHeadingPair(run, doc.labels().Text(slot), doc.headings().Text(slot),
                   doc.labels().Visible(slot));
}

// Whether every blank-separated word of `text` fits in `width` on its own, so
// that wrapping there breaks only between words.
bool WordsFitWhole(ReportCanvas& c, std::string_view text, double width) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start && c.TextWidth(text.substr(start, end - start)) > width + kWidthTolerance) {
      return false;
    }
    start = end + 1;
  }
  return true;
}

// The label, then the memo's lines joined with ", " placed by the
// justification word. A list too long for one line is word-wrapped inside the
// room the word gives it instead of running off the page: "LEFT" from the
// middle of the right column, "TIGHT" from two blanks after the label, each to
// the right edge, or under the label across the whole column when a word would
// not fit there whole; right-justified lists go under the label as soon as
// they do not fit beside it (as the heading pairs' values do), ending at the
// right edge.
void PrintCopiesTo(ReportRun& run) {
  ReportCanvas& c = run.canvas();
  const Document& doc = run.document();
  const ReportRunValues& v = run.values();
  c.SetFont(run.fonts().SystemTextFont());
  c.PrintLeft(doc.labels().Text(kCopiesToSlot) + ":", v.right_column_edge);
  const double label_end = c.x();
  c.SetFont(run.fonts().UserTextFont());
  std::string joined;
  for (const std::string& line : doc.headings().Lines(kCopiesToSlot)) {
    if (!joined.empty()) joined += ", ";
    joined += line;
  }

  constexpr std::string_view kGap = "  ";
  const std::string_view word = v.justification_word;
  const double middle = v.right_column_edge + (v.right_edge - v.right_column_edge) / 2;
  const bool at_middle = word == "LEFT" && label_end <= middle;
  const bool right_aligned = word != "LEFT" && word != "TIGHT";
  const double beside = at_middle ? middle : label_end + c.TextWidth(kGap);
  const double under = v.right_column_edge;
  const double width = c.TextWidth(joined);
  if (width <= v.right_edge - beside + kWidthTolerance ||
      (right_aligned && width <= v.right_edge - under + kWidthTolerance)) {
    PrintJustifiedValue(run, joined, label_end, kGap);  // one line, as always
    c.CrLf();
    return;
  }
  double left = beside;
  if (right_aligned || !WordsFitWhole(c, joined, v.right_edge - beside)) {
    c.CrLf();
    left = under;
  }
  MemoBuffer memo(joined, left, v.right_edge,
                  right_aligned ? TextJustify::kRight : TextJustify::kLeft);
  c.PrintMemo(memo, 0, false);
}

}  // namespace

void PrintHeadingPair(ReportRun& run, std::string_view label, std::string_view value, bool visible,
                      bool always) {
  if (!((visible && !value.empty()) || always)) return;
  ReportCanvas& c = run.canvas();
  ReportRunValues& v = run.values();
  c.SetFont(run.fonts().SystemTextFont());
  v.system_text_line_height = c.LineHeight();
  c.PrintLeft(std::string(label) + ":", v.right_column_edge);
  const double label_end = c.x();
  c.SetFont(run.fonts().UserTextFont());
  v.user_text_line_height = c.LineHeight();
  PrintJustifiedValue(run, value, label_end, " ");
  c.CrLf();
  if (c.Landscape()) c.set_y(c.y() - kLandscapePairTightening * v.user_text_line_height);
}

void PrintPageHead(ReportRun& run) {
  ReportCanvas& c = run.canvas();
  ReportRunValues& v = run.values();
  const Document& doc = run.document();
  const ReportInputs& in = run.inputs();

  if (in.letterhead_found) {
    c.PrintBitmapRect(kLetterheadTopLeft.x, kLetterheadTopLeft.y, kLetterheadBottomRight.x,
                      kLetterheadBottomRight.y, in.letterhead_path);
  }

  // The title, right-aligned on the first line; the right column starts under
  // its left end.
  c.SetFont(run.fonts().TitleFont());
  c.Home();
  const std::string title = HeadTitle(run);
  c.PrintRight(title, v.right_edge);
  v.right_column_edge = v.right_edge - c.TextWidth(title);
  const double title_y = c.MarginTop();

  // Left column: company, client, project (and the Concrete location).
  PrintLeftColumnTop(run);
  const bool concrete = run.IsKind(TestKind::kConcrete);
  const HeadingTexts& headings = doc.headings();
  if (headings.HasLines(kClientSlot)) {
    PrintCaptionedMemo(run, "To: ", kClientSlot);
    c.CrLf();
  }
  if (headings.HasLines(kProjectDescriptionSlot)) {
    PrintCaptionedMemo(run, "Project: ", kProjectDescriptionSlot);
  }
  if (concrete && in.concrete.show_location_in_upper_area &&
      headings.HasLines(kSampleDescriptionSlot)) {
    PrintCaptionedMemo(run, "Location: ", kSampleDescriptionSlot);
  }
  v.left_column_bottom = c.y() - c.LineHeight();
  const double left_column_end = c.y();

  // Right column: the heading pairs two lines under the title.
  c.SetFont(run.fonts().SystemTextFont());
  c.set_y(title_y);
  c.CrLf();
  c.CrLf();
  for (int slot : {1, 9})
    PrintSlotPair(run, slot);
  if (concrete) PrintHeadingPair(run, kCylindersLabel, in.concrete.cylinders, true);
  for (int slot : {10, 2, 3, 4})
    PrintSlotPair(run, slot);
  if (!concrete || in.concrete.show_dates_in_upper_area) {
    for (int slot : {11, 12, 13, 5})
      PrintSlotPair(run, slot);
  }
  for (int slot : {6, 7, 14})
    PrintSlotPair(run, slot);
  if (headings.HasLines(kCopiesToSlot)) PrintCopiesTo(run);
  v.right_column_end = c.y();
  v.left_column_bottom = std::max(v.left_column_bottom, c.y() - c.LineHeight());

  if (!doc.frame_flags().page_numbers_off) {
    PrintHeadingPair(run, "Page",
                     std::string(kCurrentPageMacro) + " of " + std::string(kTotalPagesMacro), true,
                     true);
  }
  v.head_end = c.y();
  v.body_top = v.left_column_bottom + v.system_text_line_height;
  c.set_y(std::max(left_column_end, v.head_end));
}

void StartNextPage(ReportRun& run) {
  ReportCanvas& c = run.canvas();
  c.NewPage();
  run.values().right_edge = c.PageWidth() - c.MarginRight();
  PrintPageHead(run);
}

}  // namespace qx
