// Small pictures of the nine test kinds for the Home page's kind buttons,
// drawn rather than loaded so that the program needs no picture files.
#pragma once

#include <QIcon>

#include "core/document/test_kind.h"

class QPainter;
class QRect;

namespace qx::ui {

// Draws the kind's picture into `area`.
void DrawKindIcon(QPainter& painter, const QRect& area, TestKind kind);

// The picture as an icon of `size` pixels square.
QIcon KindIcon(TestKind kind, int size = 40);

}  // namespace qx::ui
