// The list editor ("Edit Types"): a pattern list file as a grid of
// descriptions and bitmap file names, written back on OK when changed.
#pragma once

#include <QDialog>

#include "core/base/grid.h"

namespace qx::ui {

class GridEditor;

class TypeListEditor : public QDialog {
  Q_OBJECT

 public:
  // `file_bytes` is the list file as read.
  explicit TypeListEditor(const std::string& file_bytes, QWidget* parent = nullptr);
  // The grid view goes before the grid it shows.
  ~TypeListEditor() override;

  GridEditor* editor() const { return editor_; }
  bool modified() const { return modified_; }
  // The file's new bytes (only meaningful when modified).
  std::string Bytes() const;

 private:
  Grid grid_;
  GridEditor* editor_ = nullptr;
  bool modified_ = false;
};

}  // namespace qx::ui
