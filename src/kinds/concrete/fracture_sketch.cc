#include "kinds/concrete/fracture_sketch.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace qx::concrete {
namespace {

struct Box {
  double left, top, right, bottom;
  double X(double fraction) const { return left + (right - left) * fraction; }
  double Y(double fraction) const { return top + (bottom - top) * fraction; }
};

// A path through points given as fractions of the cylinder's box.
void Path(ReportCanvas& canvas, const Box& box,
          std::initializer_list<std::pair<double, double>> points) {
  bool first = true;
  for (const auto& [x, y] : points) {
    if (first) {
      canvas.MoveTo(box.X(x), box.Y(y));
    } else {
      canvas.LineTo(box.X(x), box.Y(y));
    }
    first = false;
  }
}

}  // namespace

void DrawFractureSketch(ReportCanvas& canvas, int type, double x1, double y1, double x2,
                        double y2) {
  if (type < 1 || type > kBuiltInFractureSketches) return;
  // A cylinder about twice as high as wide, centred in the box.
  const double height = y2 - y1;
  const double width = std::min(x2 - x1, height * 0.55);
  const double centre = (x1 + x2) / 2;
  const Box box{centre - width / 2, y1, centre + width / 2, y2};
  Path(canvas, box, {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
  switch (type) {
    case 1:  // cones at both ends
      Path(canvas, box, {{0, 0}, {0.45, 0.5}, {0, 1}});
      Path(canvas, box, {{1, 0}, {0.55, 0.5}, {1, 1}});
      break;
    case 2:  // a cone at one end, vertical cracks through the other
      Path(canvas, box, {{0, 0}, {0.5, 0.6}, {1, 0}});
      Path(canvas, box, {{0.3, 1}, {0.35, 0.6}});
      Path(canvas, box, {{0.7, 1}, {0.65, 0.6}});
      break;
    case 3:  // columnar cracks through both ends
      Path(canvas, box, {{0.3, 0}, {0.35, 0.5}, {0.3, 1}});
      Path(canvas, box, {{0.7, 0}, {0.65, 0.5}, {0.7, 1}});
      break;
    case 4:  // a diagonal fracture
      Path(canvas, box, {{0, 0.15}, {1, 0.85}});
      break;
    case 5:  // side fractures at the ends
      Path(canvas, box, {{0, 0.25}, {0.5, 0}});
      Path(canvas, box, {{1, 0.75}, {0.5, 1}});
      break;
    default:
      break;
  }
}

}  // namespace qx::concrete
