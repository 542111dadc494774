/*
 * Edits a pattern list file in a dialog grid. The constructor parses the file's bytes into grid_
 * through PatternEditorGrid, and a GridEditor on that grid sets modified_ on any edit. Bytes
 * serialises grid_ back with PatternEditorBytes, which the caller writes only after OK with
 * modified() true.
 */
#include "ui/log/type_list_editor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "tables/pattern_list_editor.h"
#include "ui/grid/grid_editor.h"

namespace qx::ui {
namespace {

constexpr int kColumnWidth = 150;

}  // namespace

TypeListEditor::TypeListEditor(const std::string& file_bytes, QWidget* parent)
    : QDialog(parent), grid_(PatternEditorGrid(file_bytes)) {
  setWindowTitle("Edit Types");
  GridEditor::Options options;
  editor_ = new GridEditor(
      grid_, std::move(options), [this] { modified_ = true; }, this);
  editor_->view()->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
  auto* ok = new QPushButton("&OK", this);
  auto* cancel = new QPushButton("&Cancel", this);
  editor_->button_row()->addWidget(ok);
  editor_->button_row()->addWidget(cancel);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(editor_);
  // Fits the two 150-pixel columns plus 60 pixels of frame: 360 by 320 pixels.
  resize(2 * kColumnWidth + 60, 320);
}

TypeListEditor::~TypeListEditor() {
  // The editor is built on grid_, which as a member is destroyed before the QDialog base deletes
  // its child widgets, so the editor is deleted here first.
  delete editor_;
}

std::string TypeListEditor::Bytes() const {
  return PatternEditorBytes(grid_);
}

}  // namespace qx::ui
