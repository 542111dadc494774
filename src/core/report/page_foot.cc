// The page foot, the signature picture and the certification logo.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/headings/heading_slots.h"
#include "core/report/page_frame.h"

namespace qx {
namespace {

constexpr double kNoRuleRaise = 0.9;  // line heights the memos move up without the rule
constexpr double kSignatureGap = 0.3;
constexpr double kSignatureLineLength = 2.5;
constexpr double kCaptionGap = 0.1;
constexpr double kCaptionSize = 6;

std::string PathText(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::string CompanyNameOf(std::string_view company_text) {
  return std::string(company_text.substr(0, company_text.find_first_of("\r\n")));
}

// The wrapped lines of a memo of the foot.
std::vector<std::string> MemoLines(ReportCanvas& c, const std::string& text, double left,
                                   double right) {
  return c.WrapMemo(MemoBuffer(text, left, right));
}

void PrintLines(ReportCanvas& c, const std::vector<std::string>& lines, std::size_t first,
                std::size_t count, double left) {
  for (std::size_t i = first; i < first + count; ++i) {
    c.PrintLeft(lines[i], left);
    c.CrLf();
  }
}

void PrintDisclaimer(ReportRun& run) {
  ReportCanvas& c = run.canvas();
  c.SetFont(run.fonts().DisclaimerFont());
  c.set_y(c.PageHeight() - c.MarginBottom());
  MemoBuffer memo(run.inputs().disclaimer, c.MarginLeft(), run.values().right_edge);
  c.PrintMemo(memo, 0, false);
}

void PrintSignatureLine(ReportRun& run, double baseline) {
  ReportCanvas& c = run.canvas();
  ReportRunValues& v = run.values();
  c.SetFont(run.fonts().SystemTextFont());
  c.set_y(baseline);
  c.SetPen(run.fonts().SystemTextFont().color, v.line_width);
  const std::string name = CompanyNameOf(run.inputs().company_text);
  if (c.Landscape() || run.IsKind(TestKind::kAsphalt)) {
    c.PrintLeft(name, c.MarginLeft());
    const double name_end = c.x();
    v.signature_box.x = name_end + kSignatureGap;
    c.MoveTo(name_end, baseline);
    c.LineTo(std::min(name_end + kSignatureLineLength, v.right_edge), baseline);
  } else {
    const double middle = c.PageWidth() / 2;
    c.PrintRight(name, middle);
    v.signature_box.x = middle + kSignatureGap;
    c.MoveTo(middle, baseline);
    c.LineTo(middle + kSignatureLineLength, baseline);
  }
}

}  // namespace

void PrintPageFoot(ReportRun& run) {
  ReportCanvas& c = run.canvas();
  const ReportRunValues& v = run.values();
  const ReportFonts& fonts = run.fonts();
  const Document& doc = run.document();
  const PageFrameFlags& flags = doc.frame_flags();
  const double left = c.MarginLeft();
  const double right = v.right_edge;
  const double bottom = c.PageHeight() - c.MarginBottom();

  // Where the disclaimer and the signature line go, and so how far down the
  // memos may reach on every page.
  const bool disclaimer = !flags.no_disclaimer;
  const bool signature_line = !flags.no_signature_line;
  c.SetFont(fonts.SystemTextFont());
  const double system_line = c.LineHeight();
  const double signature_baseline = bottom - 2 * system_line;
  c.SetFont(fonts.DisclaimerFont());
  double lowest_memo_baseline = disclaimer ? bottom - c.LineHeight() : bottom;
  if (signature_line) {
    lowest_memo_baseline = std::min(lowest_memo_baseline, signature_baseline - system_line);
  }

  c.SetFont(fonts.UserTextFont());
  c.set_y(v.foot_top);
  c.CrLf();
  if (!v.remarks_rule_off) {
    c.SetPen(fonts.TitleFont().color, v.line_width);
    c.MoveTo(left, v.foot_top);
    c.LineTo(right, v.foot_top);
  } else {
    c.set_y(c.y() - kNoRuleRaise * c.LineHeight());
  }

  // Remarks, then the sample description, wrapped once between the foot's
  // edges. A record must not lose part of its remarks, so what does not fit
  // goes on over as many pages as it needs, each with its page head; the
  // signature line and the signature belong under the last of them.
  std::vector<std::string> lines = MemoLines(c, doc.headings().Text(kRemarksSlot), left, right);
  const std::vector<std::string> description =
      MemoLines(c, doc.headings().Text(kSampleDescriptionSlot), left, right);
  lines.insert(lines.end(), description.begin(), description.end());
  std::size_t next = 0;
  bool fresh_page = false;
  for (;;) {
    const std::size_t rest = lines.size() - next;
    const int room = c.LinesLeftAbove(lowest_memo_baseline);
    // A page head that leaves no room at all would never let the rest
    // through; it is printed where it falls rather than lost.
    if (rest <= static_cast<std::size_t>(std::max(room, 0)) || (fresh_page && room <= 0)) break;
    PrintLines(c, lines, next, static_cast<std::size_t>(std::max(room, 0)), left);
    next += static_cast<std::size_t>(std::max(room, 0));
    if (disclaimer) PrintDisclaimer(run);
    StartNextPage(run);
    c.SetFont(fonts.UserTextFont());
    c.CrLf();
    fresh_page = true;
  }
  PrintLines(c, lines, next, lines.size() - next, left);

  if (disclaimer) PrintDisclaimer(run);
  if (signature_line) PrintSignatureLine(run, signature_baseline);
}

void PrintSignature(ReportRun& run) {
  const ReportInputs& in = run.inputs();
  const std::string& name = run.document().current_signature();
  if (name.empty() || !in.find_file) return;
  const auto picture = in.find_file(in.signature_folder, name + ".bmp");
  if (!picture) return;
  const SignatureBox& box = run.values().signature_box;
  run.canvas().PrintBitmapRect(box.x, box.y, box.x + box.width, box.y + box.height,
                               PathText(*picture));
}

bool PrintCertificationLogo(ReportRun& run, std::string_view caption, std::string_view image_file,
                            const std::optional<PictureBox>& placed) {
  ReportCanvas& c = run.canvas();
  const ReportInputs& in = run.inputs();
  PictureBox box;
  if (placed) {
    box = *placed;
  } else {
    box.left = c.PageWidth() / 2 - box.width / 2;
    box.top = c.MarginTop();
  }
  const double right = box.left + box.width;
  const double bottom = box.top + box.height;

  bool drawn = false;
  const std::string stem =
      PathText(std::filesystem::path(std::u8string(image_file.begin(), image_file.end())).stem());
  if (in.built_in_picture) {
    if (const auto built_in = in.built_in_picture(stem)) {
      drawn = c.PrintBitmapRect(box.left, box.top, right, bottom, *built_in);
    }
  }
  if (!drawn && in.find_file) {
    if (const auto file = in.find_file(in.images_folder, image_file)) {
      drawn = c.PrintBitmapRect(box.left, box.top, right, bottom, PathText(*file));
    }
  }
  if (!drawn) return false;

  if (!caption.empty()) {
    const double x = c.x();
    const double y = c.y();
    const ReportFont font = c.font();
    ReportFont caption_font = run.fonts().DisclaimerFont();
    caption_font.size = kCaptionSize;
    c.SetFont(caption_font);
    c.set_y(bottom + kCaptionGap);
    MemoBuffer memo(std::string(caption), box.left, right, TextJustify::kCenter);
    c.PrintMemo(memo, 0, false);
    c.SetFont(font);
    c.set_x(x);
    c.set_y(y);
  }
  return true;
}

}  // namespace qx
