/*
 * Builds the Atterberg data page: the plastic and liquid limit trial grids in their group boxes,
 * beside a fixed-width panel of read-only limit boxes and choice check boxes. Each grid edit runs
 * the page's recalculation for that grid and the edited column; GridEdited then shows the limits
 * and marks the document modified. The choice boxes write straight into the page's choices and
 * leave the document unmodified. Refresh reloads both grids and the limit texts.
 */
#include "ui/atterberg/atterberg_data_page.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

#include "kinds/atterberg/atterberg_grid.h"
#include "ui/grid/grid_editor.h"
#include "ui/grid/grid_table_model.h"
#include "ui/grid/grid_view.h"
#include "ui/qt_text.h"

namespace qx::ui {
namespace {

using atterberg::TrialGrid;

// The narrowest columns; wider where the interface font needs it, so that no
// row title or weighing is cut off.
constexpr int kTitleWidth = 100;
constexpr int kTrialWidth = 45;
// The title and value are measured in the view's font to widen the columns past their minimum
// widths.
constexpr char kWidestTitle[] = "Moisture Content %";
constexpr char kWidestValue[] = "0000.00";
constexpr int kCellPadding = 12;
constexpr int kSidePanelWidth = 300;

// Every row from the grid's first computed row to its last is read-only; for example, a first
// computed row of 3 in a six-row grid gives rows 3, 4 and 5.
std::set<int> ComputedRows(TrialGrid which) {
  std::set<int> rows;
  for (int row = atterberg::FirstComputedRow(which); row < atterberg::GridRows(which); ++row)
    rows.insert(row);
  return rows;
}

// Trials are numbered; the plastic limit grid's last column is the sample's
// natural moisture.
std::vector<std::string> ColumnHeaders(TrialGrid which) {
  if (which == TrialGrid::kPlastic) return {"1", "2", "3", "Natural"};
  return {"1", "2", "3", "4"};
}

// Result boxes are read-only and right-aligned, at most 60 pixels wide.
QLineEdit* MakeResultBox(QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setReadOnly(true);
  box->setAlignment(Qt::AlignRight);
  box->setMaximumWidth(60);
  return box;
}

}  // namespace

AtterbergDataPage::AtterbergDataPage(atterberg::AtterbergPage& page, Session& session,
                                     Dialogs& /*dialogs*/, QWidget* parent)
    : DataPage(parent), session_(session), page_(page) {
  setObjectName("Atterberg");
  auto* grids = new QVBoxLayout;
  auto* plastic_group = new QGroupBox("Plastic Limit", this);
  auto* plastic_layout = new QVBoxLayout(plastic_group);
  plastic_editor_ = BuildGrid(TrialGrid::kPlastic);
  plastic_layout->addWidget(plastic_editor_);
  auto* liquid_group = new QGroupBox("Liquid Limit", this);
  auto* liquid_layout = new QVBoxLayout(liquid_group);
  liquid_editor_ = BuildGrid(TrialGrid::kLiquid);
  liquid_layout->addWidget(liquid_editor_);
  grids->addWidget(plastic_group);
  grids->addWidget(liquid_group);
  grids->addStretch(1);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(grids, 0);
  layout->addWidget(BuildSidePanel(), 0);
  layout->addStretch(1);
  Refresh();
}

GridEditor* AtterbergDataPage::BuildGrid(TrialGrid which) {
  GridEditor::Options options;
  options.label_column = true;
  options.columns = atterberg::TrialGridColumns();
  options.row_buttons = false;
  options.append_rows = false;
  options.title_row = false;
  options.computed_rows = ComputedRows(which);
  options.column_headers = ColumnHeaders(which);
  // The recompute runs only on the user's edits, once the page holds the
  // editor: the column the key changed, then the grid's limit.
  auto* editor = new GridEditor(
      page_.data().grid(which), std::move(options),
      [this, which] { page_.Recalculate(which, grid_editor(which)->edited_column()); }, this);
  GridView* view = editor->view();
  // The row titles are the grid's column 0, shown as the row header.
  view->verticalHeader()->show();
  // Each width is the larger of its minimum and the measured text plus padding, so a large
  // interface font widens the grid rather than cutting text.
  const QFontMetrics metrics = view->fontMetrics();
  const int title_width =
      std::max(kTitleWidth, metrics.horizontalAdvance(kWidestTitle) + kCellPadding);
  const int trial_width =
      std::max(kTrialWidth, metrics.horizontalAdvance(kWidestValue) + kCellPadding);
  view->verticalHeader()->setFixedWidth(title_width);
  view->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view->horizontalHeader()->setDefaultSectionSize(trial_width);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const int rows = atterberg::GridRows(which);
  // Column 0 is the row header, so only kGridCols - 1 trial columns are added to the title width;
  // the height is the column header plus every row, with the frame on each side.
  view->setFixedSize(
      title_width + trial_width * (atterberg::kGridCols - 1) + 2 * view->frameWidth(),
      view->horizontalHeader()->sizeHint().height() +
          rows * view->verticalHeader()->defaultSectionSize() + 2 * view->frameWidth());
  connect(editor, &GridEditor::edited, this, &AtterbergDataPage::GridEdited);
  return editor;
}

// `choice` points to one bool of the page's choices; the box starts from its current value and
// writes it back on every toggle.
QCheckBox* AtterbergDataPage::AddChoice(QWidget* parent, const char* text,
                                        bool atterberg::AtterbergChoices::*choice) {
  auto* box = new QCheckBox(text, parent);
  box->setChecked(page_.choices().*choice);
  // The choices belong to the running program, not to the document, so
  // changing one leaves the document unmodified.
  connect(box, &QCheckBox::toggled, this,
          [this, choice](bool on) { page_.choices().*choice = on; });
  return box;
}

QWidget* AtterbergDataPage::BuildSidePanel() {
  auto* panel = new QWidget(this);
  panel->setFixedWidth(kSidePanelWidth);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* limits_group = new QGroupBox(panel);
  auto* limits_layout = new QGridLayout(limits_group);
  plastic_limit_edit_ = MakeResultBox(limits_group);
  liquid_limit_edit_ = MakeResultBox(limits_group);
  method_label_ = new QLabel(limits_group);
  limits_layout->addWidget(new QLabel("Plastic Limit", limits_group), 0, 0);
  limits_layout->addWidget(plastic_limit_edit_, 0, 1);
  limits_layout->addWidget(new QLabel("Liquid Limit", limits_group), 1, 0);
  limits_layout->addWidget(liquid_limit_edit_, 1, 1);
  limits_layout->addWidget(method_label_, 1, 2);
  // The method label's column takes the spare width, so the limit boxes stay at their own widths.
  limits_layout->setColumnStretch(2, 1);
  layout->addWidget(limits_group);

  auto* others_group = new QGroupBox("Other tests being performed on this sample", panel);
  auto* others_layout = new QVBoxLayout(others_group);
  using Choices = atterberg::AtterbergChoices;
  organic_content_box_ = AddChoice(others_group, "Organic Content", &Choices::organic_content);
  grain_size_box_ = AddChoice(others_group, "Grain Size", &Choices::grain_size);
  proctor_box_ = AddChoice(others_group, "Proctor", &Choices::proctor);
  for (QCheckBox* box : {organic_content_box_, grain_size_box_, proctor_box_})
    others_layout->addWidget(box);
  layout->addWidget(others_group);

  auto* charts_group = new QGroupBox("Plasticity Charts", panel);
  auto* charts_layout = new QVBoxLayout(charts_group);
  uscs_box_ = AddChoice(charts_group, "USCS", &Choices::uscs_chart);
  aashto_box_ = AddChoice(charts_group, "AASHTO", &Choices::aashto_chart);
  charts_layout->addWidget(uscs_box_);
  charts_layout->addWidget(aashto_box_);
  layout->addWidget(charts_group);
  layout->addStretch(1);
  return panel;
}

// Reloads both grids from the data and then the limit texts.
void AtterbergDataPage::Refresh() {
  plastic_editor_->Refresh();
  liquid_editor_->Refresh();
  ShowLimits();
}

void AtterbergDataPage::GridEdited() {
  ShowLimits();
  session_.document().MarkModified();
}

// Shows the limits and the method name as the page's data holds them after the last recalculation.
void AtterbergDataPage::ShowLimits() {
  const atterberg::AtterbergData& data = page_.data();
  plastic_limit_edit_->setText(ToQString(data.plastic_limit));
  liquid_limit_edit_->setText(ToQString(data.liquid_limit));
  method_label_->setText(ToQString(data.method));
}

}  // namespace qx::ui
