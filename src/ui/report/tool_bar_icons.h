// The small pictures of the Report page's speed buttons, drawn here so that
// they look the same on every system (no icon theme needed).
#pragma once

#include <QIcon>

namespace qx::ui {

enum class ToolBarIcon {
  kPrintOptions,
  kPrint,
  kPreviousPage,
  kNextPage,
  kZoomIn,
  kZoomOut,
  kFonts,
  kSaveFonts,
  kLayout,
};

QIcon MakeToolBarIcon(ToolBarIcon icon);

}  // namespace qx::ui
