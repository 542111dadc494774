// The gravel, sand, silt and clay ranges of the gradation chart: their shares
// of the sample, and the boundary marks and band names above the chart.
#include <algorithm>
#include <cmath>

#include "core/base/number_format.h"
#include "kinds/sieve/gradation_chart.h"

namespace qx::sieve {
namespace {

constexpr double kCoarsestSize = 200000;      // left end of the gravel band
constexpr double kFinestSize = 0.0000000001;  // right end of the clay band

}  // namespace

RangeShares ComputeRanges(const std::vector<CurvePoint>& points,
                          const SieveReportOptions& options) {
  // Where the curve crosses a boundary between two sieves, the passing at the
  // boundary is read off the curve as the chart draws it (straight between
  // points on the log axis) and taken as a point of its own, so the ranges
  // agree with the chart. A sieve on the boundary, or a boundary outside the
  // curve's sizes, leaves the points as they are.
  const double boundaries[] = {options.gravel_sand, options.sand_silt, options.silt_clay};
  std::vector<CurvePoint> curve;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i > 0) {
      const CurvePoint& a = points[i - 1];
      const CurvePoint& b = points[i];
      for (double boundary : boundaries) {
        if (!(b.size > 0) || !(a.size > boundary && boundary > b.size)) continue;
        const double t =
            (std::log10(boundary) - std::log10(a.size)) / (std::log10(b.size) - std::log10(a.size));
        curve.push_back({boundary, a.percent + (b.percent - a.percent) * t, 0, 0});
      }
    }
    curve.push_back(points[i]);
  }

  RangeShares r;
  for (const CurvePoint& point : curve) {
    const double s = point.size;
    const double p = point.percent;
    if (s >= options.gravel_sand) {
      r.gravel = 100 - p;
      r.sand = 100 - r.gravel;
    } else if (s >= options.sand_silt) {
      r.sand = 100 - (p + r.gravel);
      r.silt = 100 - (r.sand + r.gravel);
    } else if (s >= options.silt_clay) {
      r.silt = 100 - (p + r.sand + r.gravel);
      r.clay = 100 - (r.silt + r.sand + r.gravel);
    }
  }
  return r;
}

void GradationChart::DrawRangeMarks() {
  const ReportColor color = run_.fonts().TitleFont().color;
  UseSystemFont(color);
  canvas_.SetPen(color, run_.values().line_width);
  const double ls = label_line_;
  const bool distribution = options_.show_distribution;
  const double mark_top = top_ - (distribution ? 2.5 : 1.5) * ls;
  const auto inside = [&](double x) { return x >= x0_ && x <= x1_; };
  for (double boundary : {options_.gravel_sand, options_.sand_silt, options_.silt_clay}) {
    if (!(boundary > 0)) continue;
    const double x = X(boundary);
    if (!inside(x)) continue;
    canvas_.MoveTo(x, top_);
    canvas_.LineTo(x, mark_top);
    canvas_.set_y(mark_top);
    canvas_.PrintCenter(FormatDecimals(boundary, 3), x);
  }

  const RangeShares shares = ComputeRanges(points_, options_);
  struct Band {
    const char* name;
    double coarse, fine, share;
  };
  const Band bands[] = {{"gravel", kCoarsestSize, options_.gravel_sand, shares.gravel},
                        {"sand", options_.gravel_sand, options_.sand_silt, shares.sand},
                        {"silt", options_.sand_silt, options_.silt_clay, shares.silt},
                        {"clay", options_.silt_clay, kFinestSize, shares.clay}};
  const double name_y = top_ - (distribution ? 1.5 : 0.5) * ls - 0.01;
  const auto strictly_inside = [&](double x) { return x > x0_ && x < x1_; };
  for (const Band& band : bands) {
    if (!(band.coarse > 0) || !(band.fine > 0)) continue;
    const double a = X(band.coarse);
    const double b = X(band.fine);
    const double left = std::min(a, b);
    const double right = std::max(a, b);
    const std::string share = FormatDecimals(band.share, 2) + "%";
    const auto print = [&](const std::string& text, double y, auto&& place) {
      canvas_.set_y(y);
      place(text);
    };
    if (strictly_inside(left) && strictly_inside(right)) {
      const double middle = (left + right) / 2;
      print(band.name, name_y, [&](const std::string& t) { canvas_.PrintCenter(t, middle); });
      if (distribution) {
        print(share, name_y + ls, [&](const std::string& t) { canvas_.PrintCenter(t, middle); });
      }
    } else if (strictly_inside(right)) {
      print(std::string(band.name) + " ", name_y,
            [&](const std::string& t) { canvas_.PrintRight(t, right); });
      if (distribution) {
        print(share + " ", name_y + ls,
              [&](const std::string& t) { canvas_.PrintRight(t, right); });
      }
    } else if (strictly_inside(left)) {
      // Appended: GCC 12 at -O3 wrongly warns (-Wrestrict) about " " + std::string.
      std::string name = " ";
      name += band.name;
      // A band starting near the chart's right end keeps its name inside
      // the chart's area.
      const auto lean_left = [&](const std::string& t) {
        if (left + canvas_.TextWidth(t) > area_right_) {
          canvas_.PrintRight(t, area_right_);
        } else {
          canvas_.PrintLeft(t, left);
        }
      };
      print(name, name_y, lean_left);
      if (distribution) print(" " + share, name_y + ls, lean_left);
    }
  }
}

}  // namespace qx::sieve
