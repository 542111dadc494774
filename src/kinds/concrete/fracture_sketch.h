// The fracture types 1-5 of a tested cylinder, drawn as line sketches: the
// pictures the concrete report prints beside the cylinder table. Type 6 has no
// sketch; a lab supplies its own picture.
#pragma once

#include "core/report/report_canvas.h"

namespace qx::concrete {

inline constexpr int kBuiltInFractureSketches = 5;

// Draws fracture type `type` (1-5) with the current pen, as a cylinder
// standing in the box (x1, y1)-(x2, y2). Other types draw nothing.
void DrawFractureSketch(ReportCanvas& canvas, int type, double x1, double y1, double x2, double y2);

}  // namespace qx::concrete
