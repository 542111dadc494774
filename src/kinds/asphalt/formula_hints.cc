/*
 * Builds the text shown when pointing at a cell of an Asphalt page grid. FormulaHint turns the
 * row's label in column 0 into a key with Abbreviation; when the grid has a heading row, it adds
 * the column heading's abbreviation after a ':'. It then looks the key up in a table that
 * HintTable rebuilds from the data on every call. The hints for final weight, %A, %M, VMA and air
 * voids follow the current extraction method or MTD option. Row labels of the moisture and maximum
 * density grids go into their formulas.
 */
#include "kinds/asphalt/formula_hints.h"

#include <array>
#include <map>

#include "core/base/number_format.h"

namespace qx::asphalt {
namespace {

// Headings of the sieve rows that get an SA and an SAF hint; the "10" row has only its own SA text
// below.
constexpr std::array<std::string_view, 7> kAreaSieves = {"5",     "2.5",  "1.25", "0.63",
                                                         "0.315", "0.16", "0.08"};

// Puts '\n' between lines but not after the last; an empty list gives "".
std::string Join(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) {
    if (!text.empty()) text += '\n';
    text += line;
  }
  return text;
}

// kIgnition leaves the switch for the multi-line text after it, as does any method value without a
// case.
std::string FinalWeightHint(Method method) {
  switch (method) {
    case Method::kReflux:
      return " = BA - B";
    case Method::kSpin:
      return " = DAB - B - T + TF - T";
    case Method::kIgnition:
      break;
  }
  return Join(
      {" = IW(1 + MC) - WL", "or", "FW = IW - CWL", "CWL = WL - IW + CIW", "CIW = IW - IW(MC)"});
}

std::string AggregateHint(Method method) {
  switch (method) {
    case Method::kReflux:
      return "=((BA-AT)-((CFAB-AC)*0.02*TEF))/(BA-B)";
    case Method::kSpin:
      return "=((BA-DAB-TF+T)/((DAB-B)+(TF-T)))";
    case Method::kIgnition:
      break;
  }
  return Join({" = CWL / 100(CIW - CWL) - CF", "CWL = WL - IW + CIW     = Corrected Weight Loss ",
               "CIW = IW - IW(MC)       = Corrected Initial Weight "});
}

std::string MixHint(Method method) {
  switch (method) {
    case Method::kReflux:
      return "=((BA-AT)-((CFAB-AC)*0.02*TEF))/(AT-B)";
    case Method::kSpin:
      return "=((BA-DAB-TF+T)/(BA-B))";
    case Method::kIgnition:
      break;
  }
  return Join({" = MRU + MCF", "MRU = 100(TAM / TM)    Mix Ratio Unfactored",
               "TAM = FA + A+Aagg      Total Asphalt wt. in Mix",
               "TM  = TAM + CAW        Total Mix wt.",
               "MCF = 100(A/Agg / A+Agg - TAM / TM)  Mix Calibration Factor",
               "FA  = 100(CF / CAW)                  Factored Asphalt Content",
               "A+Agg = CAW + A/Agg          Asphalt wt. + Agg.",
               "A/Agg = 100(A/AggF / CAW)    Asphalt wt. / Agg.",
               "A/AggF = 100(CWL / CAW) - CF    Asphalt wt. / Agg. Factored",
               "CAW = CIW - CWL           Corrected Agg. Wt.",
               "CWL = WL - IW(MC)         Corrected Wt. Loss",
               "CIW = IW - IW(MC)         Corrected Initial Wt."});
}

// The moisture and maximum density formulas name the current labels of rows 0-2 of their grids: if
// the moisture labels abbreviate to A, B and C, "MC(%)" maps to " = 100 X (A - B) / (B - C)".
std::map<std::string, std::string> HintTable(const AsphaltData& data) {
  const auto label = [](const Grid& grid, int row) { return Abbreviation(grid.Cell(0, row)); };
  std::map<std::string, std::string> table;
  table["MC(%)"] = " = 100 X (" + label(data.moisture, 0) + " - " + label(data.moisture, 1) +
                   ") / (" + label(data.moisture, 1) + " - " + label(data.moisture, 2) + ")";
  table["MTD"] = " = 1000 X " + label(data.max_density, 0) + " / (" + label(data.max_density, 0) +
                 " + " + label(data.max_density, 1) + " - " + label(data.max_density, 2) + ")";
  // Keys for cells of grids with headings are "row:heading", so this is the SA cell of the row
  // labelled 10.
  table["10:SA"] = " 0.4100 is a constant";
  for (std::string_view sieve : kAreaSieves) {
    table[std::string(sieve) + ":SA"] = "% Passing X Surface Area Factor / 100";
    table[std::string(sieve) + ":SAF"] =
        " Surface Area Factor for the " + std::string(sieve) + " mm sieve";
  }
  table["FW"] = FinalWeightHint(data.method);
  // With the MTD option on, air voids and VMA get their one-line forms; otherwise they get the
  // multi-line forms that go through aggregate density and absorbed asphalt.
  table["AV(%)"] =
      data.mtd_air_voids
          ? " = 100(1 - AD / MTD)"
          : Join({" = VMA - %Volume Oil * 100", " %Volume Oil = Free Oil / 1.03 / 1000",
                  " Free Oil = Oil in Density - Absorbed", " Oil in Density = AD - Agg Density",
                  " Absorbed = (  AA(%) * Agg Density  ) / 100",
                  " Agg Density = (AD * 100) / (%M + 100)",
                  " AD = Average Density or Marshall Density"});
  table["VMA(%)"] =
      data.mtd_air_voids
          ? " = 100 - AD(100 - %M) / 1000 / BSG"
          : Join({" = (1 - %Volume Agg)100", " %Volume Agg = Agg Density / BSG / 1000",
                  " Agg Density = (AD * 100) / (%M + 100)",
                  " AD = Average Density or Marshall Density"});
  table["VFA(%)"] = " = (VMA(%) - AV(%)) / VMA(%)100 ";
  table["FT(um)"] = " = 10((%M - AA(%)) / (ASG(TSA(2.65) / BSG)))";
  table["%A"] = AggregateHint(data.method);
  table["%M"] = MixHint(data.method);
  table["D(Kg/M\u00B3)"] = " = DM / (SM - IM) * 1000 * TC(WT)";
  table["F(0.25 mm)"] = " = 100 * (FS * 0.0342 - DR / 10000)";
  table["F(mm)"] = " = F(0.25 mm) / 4";
  table["S(kN)"] = " = VC(DM - IM) * RC(DR)";
  table["RC"] = " = RC(DR)";
  return table;
}

}  // namespace

// A number loses its surrounding blanks, and loses trailing zeros only if it holds the locale's
// decimal separator, so "500" stays "500". Other text keeps '%' and the capitals before the first
// '(' and everything from that '(' on; "Moisture Content (%)" drops its blank and gives "MC(%)".
std::string Abbreviation(std::string_view text) {
  if (ParseNumber(text)) {
    std::string number(text);
    // Blanks around a typed number do not belong to it.
    while (!number.empty() && number.front() == ' ')
      number.erase(0, 1);
    while (!number.empty() && number.back() == ' ')
      number.pop_back();
    if (number.find(CurrentLocale().decimal_separator) == std::string::npos) return number;
    return StripTrailingZeros(number);
  }
  std::string result;
  // Found once; without a '(' only capitals and '%' survive, and lowercase, digits and blanks are
  // dropped.
  const std::size_t paren = text.find('(');
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (paren != std::string_view::npos && i >= paren) {
      result += text.substr(i);
      break;
    }
    if (c == '%' || (c >= 'A' && c <= 'Z')) result += c;
  }
  return result;
}

// An empty row label gives the heading alone as the key, with no ':'. Example: the "0.63" row
// under the heading "SAF" looks up "0.63:SAF".
std::string FormulaHint(const AsphaltData& data, const Grid& grid, bool heading_row, int col,
                        int row) {
  std::string key = Abbreviation(grid.Cell(0, row));
  std::string heading;
  if (heading_row) {
    heading = Abbreviation(grid.Cell(col, 0));
    if (!key.empty() && !heading.empty()) key += ':';
    key += heading;
  }
  const std::map<std::string, std::string> table = HintTable(data);
  const auto found = table.find(key);
  // A key not in the table gets no formula, so the hint is then the bare abbreviation.
  const std::string text = found == table.end() ? "" : found->second;
  // Under SA and SAF the key is not shown, and an unknown sieve row gives an empty hint.
  if (heading == "SAF" || heading == "SA") return text;
  return key + text;
}

}  // namespace qx::asphalt
