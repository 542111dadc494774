// Points grids for the Proctor tests, typed column by column.
#pragma once

#include <string>
#include <vector>

#include "kinds/proctor/proctor_grid.h"

namespace qx::proctor {

// One point's typed cells: wet + mould, mould, volume, wet + tare, dry +
// tare, tare ("" leaves a cell empty).
struct TypedPoint {
  std::string wet_mould, mould, volume, wet_tare, dry_tare, tare;
};

inline void Type(Grid& points, int col, const TypedPoint& p) {
  points.SetCell(col, kWetMouldRow, p.wet_mould);
  points.SetCell(col, kMouldRow, p.mould);
  points.SetCell(col, kVolumeRow, p.volume);
  points.SetCell(col, kWetTareRow, p.wet_tare);
  points.SetCell(col, kDryTareRow, p.dry_tare);
  points.SetCell(col, kTareRow, p.tare);
}

inline Grid PointsGrid(const std::vector<TypedPoint>& typed, bool input_metric = true,
                       bool output_metric = true) {
  Grid points = NewPointsGrid(input_metric, output_metric);
  for (std::size_t i = 0; i < typed.size(); ++i) {
    Type(points, static_cast<int>(i) + 1, typed[i]);
  }
  return points;
}

// A five-point metric test: masses in grams, a 944 cm³ mould given in
// litres, so that grams per litre are kg/m³.
inline std::vector<TypedPoint> FivePointMetricTest() {
  return {{"6050", "4250", "0.944", "300", "282", "100"},
          {"6150", "4250", "0.944", "300", "278", "100"},
          {"6230", "4250", "0.944", "300", "275", "100"},
          {"6250", "4250", "0.944", "300", "271", "100"},
          {"6210", "4250", "0.944", "300", "268", "100"}};
}

}  // namespace qx::proctor
