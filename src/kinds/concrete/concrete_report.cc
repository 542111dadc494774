/*
 * Lays out the concrete report body on the run's canvas. The cylinder table runs across the page,
 * and below it a lower area is split at xl_ into a left column (specifications and ticket) and a
 * right column (field tests and comments); the signature line, disclaimer, certification logo and
 * optional frames follow. ConcreteReport computes its geometry once in the constructor, and all
 * drawing shares the canvas's y cursor. CylinderTable must run first: it may move yl_, the
 * boundary between table and lower area, down to fit the rows, while lower_bottom_ stays fixed, so
 * the lower area shrinks rather than moves.
 */
#include "kinds/concrete/concrete_report.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/base/number_format.h"
#include "core/base/text_util.h"
#include "core/report/page_frame.h"
#include "core/report/text_wrap.h"
#include "core/workspace/file_io.h"
#include "kinds/concrete/fracture_sketch.h"

namespace qx::concrete {
namespace {

// yl_ starts kTableLimitFromBottom above the page bottom and the lower area spans kLowerAreaHeight
// below it, so the lower area ends 0.75 above the page bottom.
constexpr double kLowerAreaHeight = 5.25;
constexpr double kTableLimitFromBottom = 6.0;
constexpr double kDefaultInnerMargin = 0.2;
constexpr int kFractureTypes = 6;
constexpr double kSmallestHeadingSize = 6.0;

double NumberOr(std::string_view text, double fallback) {
  return ParseNumber(text).value_or(fallback);
}

class ConcreteReport {
 public:
  ConcreteReport(ReportRun& run, const ConcreteData& data, const ConcreteOptions& options)
      : run_(run), c_(run.canvas()), data_(data), options_(options) {
    width_ = c_.PageWidth() - c_.MarginLeft() - c_.MarginRight();
    c_.SetFont(run_.fonts().SystemTextFont());
    ls_ = c_.LineHeight();
    c_.SetFont(run_.fonts().UserTextFont());
    // lu_ is the user font's line height, cut to 80% in landscape; ls_ is the system font's,
    // measured before the user font is set.
    lu_ = c_.LineHeight() * (c_.Landscape() ? 0.8 : 1.0);
    m_ = NumberOr(options_.left_position, kDefaultInnerMargin);
    // With fracture types the table has 12 equal columns, the 11 grid columns plus one for
    // pictures; without them column 10 is dropped, leaving 10. A width of 7.5 with fracture types
    // gives cw_ = 0.625.
    columns_ = options_.fracture_types ? 12 : 10;
    last_heading_col_ = options_.fracture_types ? 10 : 9;
    cw_ = width_ / columns_;
    // The lower area splits at 40% of the width: with a left margin of 0.5 and a width of 7.5, xl_
    // is 3.5. xm_ halves the right column.
    xl_ = Left() + width_ / 2.5;
    xr_ = c_.PageWidth() - c_.MarginRight();
    xm_ = xl_ + (xr_ - xl_) / 2;
    yl_ = c_.PageHeight() - kTableLimitFromBottom;
    lower_bottom_ = yl_ + kLowerAreaHeight;
  }

  // lower_top is taken after CylinderTable so both columns start just below the table's possibly
  // moved bottom; y is reset for each column, so the right column does not continue from where the
  // left one ended.
  void Print() {
    CylinderTable();
    const double lower_top = yl_ + 0.28;
    c_.set_y(lower_top);
    LeftColumn();
    c_.set_y(lower_top);
    RightColumn();
    SignatureLine();
    Disclaimer();
    CertificationLogo();
    if (options_.rectangle_borders) LowerFrames();
  }

 private:
  double Left() const { return c_.MarginLeft(); }
  bool Landscape() const { return c_.Landscape(); }
  double Space() const { return Landscape() ? 0 : 0.35 * lu_; }
  const ReportFont& System() const { return run_.fonts().SystemTextFont(); }
  const ReportFont& User() const { return run_.fonts().UserTextFont(); }
  const HeadingTexts& Headings() const { return run_.document().headings(); }

  void SetLinePen() { c_.SetPen(System().color, run_.values().line_width); }
  void Line(double x1, double y1, double x2, double y2) {
    c_.MoveTo(x1, y1);
    c_.LineTo(x2, y2);
  }

  // A section title, filled band or underlined, centred between the edges.
  void SectionHeading(std::string_view title, double x1, double x2) {
    c_.SetFont(System());
    c_.set_y(c_.y() + 0.02);
    const double y = c_.y();
    const ReportColor title_color = run_.fonts().TitleFont().color;
    if (options_.filled_section_headings) {
      c_.SetBrush(title_color, BrushStyle::kSolid);
      // The band runs from 0.8 of a system line above the cursor to 0.15 below it, inset by m_ at
      // both ends.
      c_.FillRect(x1 + m_, y - 0.8 * ls_, x2 - m_, y + 0.15 * ls_);
      c_.SetBrush(kWhite, BrushStyle::kClear);
      c_.SetFontColor(kWhite);
    } else {
      c_.SetUnderline(true);
      c_.SetFontColor(title_color);
    }
    c_.PrintCenter(title, (x1 + x2) / 2);
    c_.SetFont(System());
    c_.set_y(y + lu_ + 0.03);
  }

  void AdvancePair() {
    // Landscape reports whose system font is larger than 9 step 0.8 of a user line per pair; all
    // others step a full line.
    const bool tighter = Landscape() && System().size > 9;
    c_.set_y(c_.y() + (tighter ? 0.8 * lu_ : lu_));
  }

  // Label and value between x1 and x2 on the current line; nothing for an
  // empty value. Gives whether it printed.
  bool Pair(std::string_view label, std::string_view value, double x1, double x2,
            bool advance = true) {
    if (value.empty()) return false;
    c_.SetFont(System());
    c_.PrintLeft(label, x1 + m_);
    const double label_end = c_.x();
    c_.SetFont(User());
    // Placement comes from lower_right_side. LEFT starts values at the column's middle, TIGHT
    // starts them two blanks after the label, and anything else right-aligns them at x2 - m_. LEFT
    // turns into TIGHT when the label already reaches past the middle.
    std::string placing = ToUpperAscii(TrimBlanks(options_.lower_right_side));
    const double middle = (x1 + x2) / 2;
    if (placing == "LEFT" && label_end > middle) placing = "TIGHT";
    if (placing == "TIGHT") {
      c_.PrintLeft(value, label_end + c_.TextWidth("  "));
    } else if (placing == "LEFT") {
      c_.PrintLeft(value, middle);
    } else if (x2 - m_ - c_.TextWidth(value) < label_end + c_.TextWidth(" ")) {
      // Right-aligned, a long value would run over its own label.
      c_.PrintLeft(value, label_end + c_.TextWidth("  "));
    } else {
      c_.PrintRight(value, x2 - m_);
    }
    if (advance) AdvancePair();
    return true;
  }

  bool Pair(Field field, double x1, double x2, bool advance = true) {
    return Pair(InfoOf(field).label, data_[field], x1, x2, advance);
  }

  // Two pairs on one line; the line advances when either printed.
  void PairRow(std::string_view left_label, std::string_view left_value,
               std::string_view right_label, std::string_view right_value) {
    const bool left = Pair(left_label, left_value, xl_, xm_, false);
    const bool right = Pair(right_label, right_value, xm_, xr_, false);
    // A single advance keeps both halves on one line; when both values are empty, no line is used.
    if (left || right) AdvancePair();
  }
  void PairRow(Field left, Field right) {
    PairRow(InfoOf(left).label, data_[left], InfoOf(right).label, data_[right]);
  }

  void Memo(std::string text, double left, double right) {
    c_.SetFont(User());
    MemoBuffer memo(std::move(text), left, right);
    c_.PrintMemo(memo, 0, false);
  }

  void CommentBlock(std::string_view title, const std::string& text) {
    if (TrimBlanks(text).empty()) return;
    c_.set_y(c_.y() + Space());
    const std::string position = ToUpperAscii(TrimBlanks(options_.comment_position));
    const std::string caption = ToUpperAscii(title) + ": ";
    // BELOW puts the caption on its own line with the text under it, BESIDE starts the text just
    // after the caption, and any other setting runs caption and text together in one memo. The
    // caption is the title in upper case followed by a colon.
    if (position == "BELOW" || position == "BESIDE") {
      c_.SetFont(System());
      c_.PrintLeft(caption, xl_ + m_);
      if (position == "BELOW") {
        c_.set_y(c_.y() + lu_);
        Memo(text, xl_ + m_, xr_ - m_);
      } else {
        Memo(text, c_.x() + 0.05, xr_ - m_);
      }
      return;
    }
    Memo(caption + text, xl_ + m_, xr_ - m_);
  }

  void CylinderTable() {
    SectionHeading("LABORATORY TEST DATA", Left() - m_, xr_ + m_);
    c_.set_y(c_.y() + 0.23 * ls_);
    SetLinePen();

    // Column headings, each wrapped in its column and centred on the tallest.
    // A word wider than its column makes every heading smaller rather than
    // broken inside the word.
    c_.SetFont(System());
    const double room = cw_ - 0.04;
    // Shrinks the heading font in 0.5 steps until the widest single word fits the column less
    // 0.04, or the size reaches kSmallestHeadingSize. For example, size 8 with a word 0.7 wide and
    // room of 0.585 keeps stepping down until the word fits.
    while (c_.font().size > kSmallestHeadingSize && WidestHeadingWord() > room) {
      c_.SetFontSize(c_.font().size - 0.5);
    }
    const TextMeasure measure = [this](std::string_view text) { return c_.TextWidth(text); };
    std::vector<std::vector<std::string>> headings;
    std::size_t tallest = 1;
    for (int col = 0; col <= last_heading_col_; ++col) {
      headings.push_back(
          WrapText(options_.report_headings[static_cast<std::size_t>(col)], cw_ - 0.04, measure));
      tallest = std::max(tallest, headings.back().size());
    }
    const double heading_top = c_.y();
    const double heading_line = c_.LineHeight();
    for (int col = 0; col <= last_heading_col_; ++col) {
      const auto& lines = headings[static_cast<std::size_t>(col)];
      // Shorter headings are centred vertically: with tallest 3 and a one-line heading, that line
      // starts one heading line down.
      double y = heading_top + (static_cast<double>(tallest - lines.size()) / 2) * heading_line;
      for (const std::string& line : lines) {
        c_.PrintXY(Left() + (col + 0.5) * cw_ - c_.TextWidth(line) / 2, y, line);
        y += heading_line;
      }
    }
    const double table_top = heading_top - ls_;
    const double heading_rule = heading_top + (static_cast<double>(tallest) - 0.7) * heading_line;
    c_.set_y(heading_top + static_cast<double>(tallest) * heading_line);

    // The cylinders whose specimen is named, each up to the last heading.
    c_.SetFont(User());
    c_.ClearTabs();
    for (int col = 0; col < columns_; ++col) {
      // Tabs are set for all columns_, including the picture column, but each row prints only up
      // to last_heading_col_, which leaves the picture column to FracturePictures.
      c_.SetTab(Left() + col * cw_, TextJustify::kCenter, cw_, 0.02);
    }
    c_.set_y(c_.y() + 0.5 * lu_);
    for (int row = kFirstCylinder; row <= kLastCylinder; ++row) {
      // A row with a blank specimen is skipped without leaving a gap, so the printed rows stay
      // consecutive.
      if (TrimBlanks(data_.cylinders.Cell(kSpecimenCol, row)).empty()) continue;
      c_.TabStart();
      for (int col = 0; col <= last_heading_col_; ++col)
        c_.PrintTab(data_.cylinders.Cell(col, row));
      c_.set_y(c_.y() + lu_);
    }
    c_.ClearTabs();
    // Takes back the last row's advance and adds 0.1, so the table's bottom sits just under the
    // last printed row.
    const double table_end = c_.y() - lu_ + 0.1;
    // A long table shortens the lower area; its bottom stays.
    if (table_end > yl_) yl_ = table_end;

    if (options_.rectangle_borders) {
      SetLinePen();
      Line(Left(), table_top, xr_, table_top);
      Line(Left(), yl_, xr_, yl_);
      // With fracture types, the rule under the headings stops at the picture column, which has no
      // heading.
      Line(Left(), heading_rule, options_.fracture_types ? xr_ - cw_ : xr_, heading_rule);
      for (int k = 0; k <= columns_; ++k) {
        Line(Left() + k * cw_, table_top, Left() + k * cw_, yl_);
      }
    }
    if (options_.fracture_types) FracturePictures(table_top, yl_);
  }

  double WidestHeadingWord() {
    double widest = 0;
    for (int col = 0; col <= last_heading_col_; ++col) {
      const std::string& heading = options_.report_headings[static_cast<std::size_t>(col)];
      std::size_t start = 0;
      while (start < heading.size()) {
        // Words are split at blanks, tabs, CR and LF; back-to-back separators give empty spans,
        // which are skipped.
        std::size_t end = heading.find_first_of(" \t\r\n", start);
        if (end == std::string::npos) end = heading.size();
        if (end > start) {
          widest =
              std::max(widest, c_.TextWidth(std::string_view(heading).substr(start, end - start)));
        }
        start = end + 1;
      }
    }
    return widest;
  }

  void FracturePictures(double top, double bottom) {
    const double x1 = Left() + 11 * cw_ + 0.02;
    const double x2 = Left() + 12 * cw_ - 0.02;
    const double part = (bottom - top) / kFractureTypes;
    const ReportInputs& in = run_.inputs();
    for (int type = 1; type <= kFractureTypes; ++type) {
      const double y1 = top + (type - 1) * part + 0.02;
      const double y2 = top + type * part - 0.02;
      const std::string name = "TYPE" + std::to_string(type);
      bool drawn = false;
      // When a built-in picture source is given, each type first tries a picture named TYPE1 to
      // TYPE6, then a drawn sketch, then a file typeN.bmp from the images folder. A sketch always
      // counts as drawn, so the file lookup is reached only for types above
      // kBuiltInFractureSketches.
      if (in.built_in_picture) {
        if (const auto picture = in.built_in_picture(name)) {
          drawn = c_.PrintBitmapRect(x1, y1, x2, y2, *picture);
        }
      }
      if (!drawn && type <= kBuiltInFractureSketches) {
        SetLinePen();
        DrawFractureSketch(c_, type, x1, y1, x2, y2);
        drawn = true;
      }
      if (!drawn && in.find_file) {
        const std::string file = "type" + std::to_string(type) + ".bmp";
        if (const auto path = in.find_file(in.images_folder, file)) {
          c_.PrintBitmapRect(x1, y1, x2, y2, Utf8FromPath(*path));
        }
      }
    }
  }

  void LeftColumn() {
    SectionHeading("SPECIFICATIONS", Left(), xl_);
    // SpecifiedStrengthText gives an empty text when no strength is typed, and Pair then prints
    // nothing.
    Pair("Specified Strength",
         SpecifiedStrengthText(data_[Field::kSpecStrength], data_[Field::kSpecDays]), Left(), xl_);
    Pair("Specified Slump(mm)", data_[Field::kSpecSlump], Left(), xl_);
    Pair("Specified Air(%)", data_[Field::kSpecAir], Left(), xl_);
    for (Field field : {Field::kCementContent, Field::kPozzolanType, Field::kPozzolanContent,
                        Field::kAdmixture, Field::kClassOfConcrete, Field::kSpecOther}) {
      Pair(field, Left(), xl_);
    }

    constexpr std::array kTicket = {
        Field::kSupplier,     Field::kBatchTime,  Field::kTruckNumber,      Field::kMixNumber,
        Field::kTicketNumber, Field::kLoadVolume, Field::kCummVolume,       Field::kOrderedStrength,
        Field::kOrderedSlump, Field::kOrderedAir, Field::kTicketWaterAdded, Field::kAuthorizedBy,
        Field::kCementType,   Field::kMaxAggSize, Field::kWinterHeat,       Field::kTicketOther};
    const auto filled = std::count_if(kTicket.begin(), kTicket.end(),
                                      [this](Field field) { return !data_[field].empty(); });
    // Pushes the ticket heading down so that the heading and the filled ticket lines aim to end at
    // lower_bottom_: with 5 filled fields it starts 6 user lines above it, unless the
    // specifications already reach lower.
    const double fitting = lower_bottom_ - static_cast<double>(filled + 1) * lu_;
    c_.set_y(std::max(c_.y(), fitting));
    SectionHeading("TICKET INFORMATION", Left(), xl_);
    for (Field field : kTicket)
      Pair(field, Left(), xl_);
  }

  void RightColumn() {
    SectionHeading("FIELD TEST DATA", xl_, xr_);
    PairRow(Field::kMeasuredSlump, Field::kMaterialTemp);
    PairRow(Field::kMeasuredAir, Field::kAirTemp);
    c_.set_y(c_.y() + Space());
    PairRow(Field::kPlasticDensity, Field::kFieldWaterAdded);
    PairRow(Field::kHardenedDensity, Field::kAeaAdded);
    c_.set_y(c_.y() + Space());
    PairRow(Field::kCuringConditions, Field::kSlumpBeforeSp);

    const bool dates_up = options_.dates_in_upper_area;
    const bool curing_temp =
        !data_[Field::kCuringTempMin].empty() || !data_[Field::kCuringTempMax].empty();
    // When either curing temperature is set, the temperatures take two lines: a caption, then Min.
    // and Max. sharing the left half of the column. Element and Location sit beside them in the
    // right half unless dates go in the upper area.
    if (curing_temp) {
      c_.SetFont(System());
      c_.PrintLeft("Initial Curing Temp (\u00b0C)", xl_ + m_);
      if (!dates_up) Pair(Field::kElement, xm_, xr_, false);
      AdvancePair();
      const double quarter = xl_ + (xm_ - xl_) / 2;
      Pair("  Min.", data_[Field::kCuringTempMin], xl_, quarter, false);
      Pair("Max.", data_[Field::kCuringTempMax], quarter, xm_, false);
      if (!dates_up) Pair(Field::kLocation, xm_, xr_, false);
      AdvancePair();
    } else if (!dates_up) {
      // Element and Location do not depend on the curing temperatures.
      PairRow(Field::kElement, Field::kLocation);
    }
    Pair(Field::kMould, xl_, xm_);
    c_.set_y(c_.y() + Space());

    if (dates_up) {
      Pair(Field::kElement, xl_, xr_);
      Pair(Field::kLocation, xl_, xr_);
    } else {
      const HeadingLabels& labels = run_.document().labels();
      // Prints heading slots 5, 11, 12 and 13 with their labels, ending a fifth of the right
      // column short of xr_; slot 11 is the same slot as kCastDateSlot. Empty slots print nothing.
      for (int slot : {5, 11, 12, 13}) {
        Pair(labels.Text(slot), Headings().Text(slot), xl_, xr_ - (xr_ - xl_) / 5);
      }
    }

    c_.set_y(c_.y() + 0.1);
    SectionHeading("COMMENTS", xl_, xr_);
    PairRow(InfoOf(Field::kCylinderCure).label, data_[Field::kCylinderCure], "Weather",
            Headings().weather());
    PairRow(Field::kPlacement, Field::kReviewBy);
    // The curing box location comment, held in the sample description heading, prints here only
    // when location is not set for the upper area.
    if (!options_.location_in_upper_area) {
      CommentBlock(kCuringBoxLabel, Headings().Text(kSampleDescriptionSlot));
    }
    CommentBlock(run_.document().labels().Text(kRemarksSlot), Headings().Text(kRemarksSlot));
    CommentBlock("Deviation", data_[Field::kDeviation]);
  }

  void SignatureLine() {
    if (!options_.signature_line) return;
    const std::vector<std::string> company = SplitLines(run_.inputs().company_text);
    // Only the first line of the company text is printed before the rule; with no company text,
    // the rule starts right after the empty name.
    const std::string name = company.empty() ? "" : company.front();
    const double y = lower_bottom_ - 0.05;
    c_.SetFont(System());
    c_.PrintXY(xl_ + m_, y, name);
    SetLinePen();
    Line(c_.x() + 0.05, y, xr_ - m_, y);
  }

  void Disclaimer() {
    if (options_.disclaimer.empty()) return;
    c_.SetFont(run_.fonts().DisclaimerFont());
    c_.set_y(lower_bottom_ + 1.5 * c_.LineHeight());
    MemoBuffer memo(options_.disclaimer, Left(), xr_);
    c_.PrintMemo(memo, 0, false);
  }

  void CertificationLogo() {
    if (!options_.certification_logo) return;
    const ConcreteOptions defaults;
    PictureBox box;
    // Each box value falls back to the default option's value when it does not read as a number,
    // and to 0 only if that fails too.
    box.top = NumberOr(options_.logo_top, NumberOr(defaults.logo_top, 0));
    box.left = NumberOr(options_.logo_left, NumberOr(defaults.logo_left, 0));
    box.height = NumberOr(options_.logo_height, NumberOr(defaults.logo_height, 0));
    box.width = NumberOr(options_.logo_width, NumberOr(defaults.logo_width, 0));
    PrintCertificationLogo(run_, options_.logo_text, options_.logo_image_file, box);
  }

  void LowerFrames() {
    SetLinePen();
    c_.SetBrush(kWhite, BrushStyle::kClear);
    const double top = yl_ + 0.08;
    // The left frame ends 0.05 short of xl_ so the two frames do not share an edge; both reach
    // 0.05 below lower_bottom_.
    c_.Rectangle(Left(), top, xl_ - 0.05, lower_bottom_ + 0.05);
    c_.Rectangle(xl_, top, xr_, lower_bottom_ + 0.05);
  }

  static constexpr std::string_view kCuringBoxLabel = "Curing Box Location";

  ReportRun& run_;
  ReportCanvas& c_;
  const ConcreteData& data_;
  const ConcreteOptions& options_;
  double width_ = 0;
  double ls_ = 0;
  double lu_ = 0;
  double m_ = 0;
  int columns_ = 10;
  int last_heading_col_ = 9;
  double cw_ = 0;
  double xl_ = 0;
  double xr_ = 0;
  double xm_ = 0;
  double yl_ = 0;
  double lower_bottom_ = 0;
};

}  // namespace

std::string SpecifiedStrengthText(std::string_view strength, std::string_view days) {
  std::string text(strength);
  // Removes every "MPa" in any case, searching again from the start after each removal, so a
  // removal can expose a new match: "MMPAPA" becomes "MPA" and then empty.
  for (std::size_t at = ToUpperAscii(text).find("MPA"); at != std::string::npos;
       at = ToUpperAscii(text).find("MPA")) {
    text.erase(at, 3);
  }
  const std::string trimmed(TrimBlanks(text));
  if (trimmed.empty()) return "";
  // For "30 mpa" and "28" the result is "30 MPa @ 28 days"; a blank strength gives an empty text.
  return trimmed + " MPa @ " + std::string(TrimBlanks(days)) + " days";
}

void PrintConcreteReportBody(ReportRun& run, const ConcreteData& data,
                             const ConcreteOptions& options) {
  ConcreteReport(run, data, options).Print();
}

}  // namespace qx::concrete
