/*
 * Builds the Asphalt data page: seven grid editors bound to the page object's grids, sized from
 * font metrics, plus the Check Data boxes, the method radio buttons, the MTD and Manual boxes and
 * the configuration buttons, all inside one scroll area. Each grid edit calls Commit, which turns
 * the grid into a page event and runs the page's recalculation, showing any error in a dialog.
 * Edited then repaints every grid through ShowAll and marks the document modified. Refresh copies
 * the data into the controls with refreshing_ set, so the toggled handlers do not write it back.
 * One event filter on the views, their viewports and the two line edits shows formula hints as
 * tooltips and moves focus between grids on Up and Down.
 */
#include "ui/asphalt/asphalt_data_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/base/number_format.h"
#include "kinds/asphalt/asphalt_data.h"
#include "kinds/asphalt/formula_hints.h"
#include "kinds/sieve/sieve_grid.h"
#include "ui/dialogs.h"
#include "ui/grid/grid_editor.h"
#include "ui/grid/grid_table_model.h"
#include "ui/grid/grid_view.h"
#include "ui/qt_text.h"
#include "ui/sieve/sieve_options_window.h"
#include "ui/tables/lookup_table_window.h"

namespace qx::ui {
namespace {

using asphalt::Event;
using asphalt::Method;

// The widest values the fixed grids show: weighings to a tenth, and the
// moisture content to six decimals.
const QString kWidestValue = QStringLiteral("00000.0");
// Used only for the moisture grid, whose computed row shows six decimals.
const QString kWidestMoisture = QStringLiteral("000.000000");

// A fixed grid shows every row, label, title and value whole, without
// scrolling: its sizes follow the texts in the fonts the grid is drawn
// with. `more_labels` are labels the grid shows at other times (the
// extraction rows of the other methods).
void FitFixedGrid(GridEditor* editor, bool title_row, const QString& widest_value = kWidestValue,
                  const std::vector<std::string_view>& more_labels = {}) {
  // Sizes the row labels, the column titles and the view itself, then pins the editor to the
  // view's size; both scroll bars are switched off, so no room is kept for them.
  GridView* view = editor->view();
  const QAbstractItemModel* model = view->model();
  QHeaderView* labels = view->verticalHeader();
  QHeaderView* titles = view->horizontalHeader();
  const int margin = view->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, titles);
  // Both sides of a header section and a cell, with room for the grid line.
  const int padding = 2 * margin + 8;

  const QFontMetrics label_metrics(labels->font());
  int label_width = 0;
  // The label column is as wide as the widest row label, including any of `more_labels` that are
  // not shown now, so switching labels never needs a resize.
  for (int row = 0; row < model->rowCount(); ++row) {
    label_width =
        std::max(label_width,
                 label_metrics.horizontalAdvance(model->headerData(row, Qt::Vertical).toString()));
  }
  for (std::string_view label : more_labels)
    label_width = std::max(label_width, label_metrics.horizontalAdvance(ToQString(label)));
  label_width += padding;
  labels->show();
  labels->setFixedWidth(label_width);
  labels->setSectionResizeMode(QHeaderView::Fixed);
  // The row height is the taller of the cell font and the label font plus 4 pixels, so neither
  // text is clipped.
  const int row_height = std::max(view->fontMetrics().height(), label_metrics.height()) + 4;
  labels->setMinimumSectionSize(row_height);
  labels->setDefaultSectionSize(row_height);
  labels->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  // A title wraps at its blanks, so a column is as wide as its longest word
  // or its widest value.
  const QFontMetrics title_metrics(titles->font());
  titles->setSectionResizeMode(QHeaderView::Fixed);
  int width = label_width;
  for (int col = 0; col < model->columnCount(); ++col) {
    // Each column starts at the widest value's width and grows to the longest word of its title; a
    // title such as "Bulk Specific Gravity" is measured by "Specific", not by the whole phrase.
    int col_width = view->fontMetrics().horizontalAdvance(widest_value);
    const QString title = model->headerData(col, Qt::Horizontal).toString();
    for (const QString& word : title.split(u' ', Qt::SkipEmptyParts))
      col_width = std::max(col_width, title_metrics.horizontalAdvance(word));
    col_width += padding;
    titles->resizeSection(col, col_width);
    width += col_width;
  }
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // With a title row, the header's height comes from FitTitleRow; without one, the header is
  // hidden and adds nothing to the height.
  int header = 0;
  if (title_row) {
    view->FitTitleRow();
    header = titles->minimumHeight();
  } else {
    titles->hide();
  }
  // Width is the label column plus every column; height is the header plus every row at the fixed
  // row height; both add the frame on each side.
  view->setFixedSize(width + 2 * view->frameWidth(),
                     header + model->rowCount() * row_height + 2 * view->frameWidth());
  // The editor holds nothing else, so it takes the view's size and the
  // page's layout cannot cut the grid's last row off.
  editor->setFixedSize(view->size());
}

// The gradation grid's columns share its width; it is never so narrow that
// a title word or a value is cut.
constexpr int kGradationFitMargin = 3;  // per column: room for the scroll bar
// Finds one column width for every column, the largest of the widest value and every title word,
// and sets only a minimum width; the vertical scroll bar's extent is reserved because the
// gradation can grow by appended rows. For example, three columns of 60 pixels with a 16-pixel
// scroll bar and 1-pixel frames need at least 198 pixels.
void FitGradationGrid(GridEditor* editor) {
  GridView* view = editor->view();
  const QAbstractItemModel* model = view->model();
  QHeaderView* titles = view->horizontalHeader();
  const int margin = view->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, titles);
  const QFontMetrics title_metrics(titles->font());
  int col_width = view->fontMetrics().horizontalAdvance(kWidestValue);
  for (int col = 0; col < model->columnCount(); ++col) {
    const QString title = model->headerData(col, Qt::Horizontal).toString();
    for (const QString& word : title.split(u' ', Qt::SkipEmptyParts))
      col_width = std::max(col_width, title_metrics.horizontalAdvance(word));
  }
  // Same padding as FitFixedGrid, plus the same per-column margin that AddEditor passes to the
  // gradation's column_fit.
  col_width += 2 * margin + 8 + kGradationFitMargin;
  const int scroll_bar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
  view->setMinimumWidth(model->columnCount() * col_width + scroll_bar + 2 * view->frameWidth());
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

}  // namespace

AsphaltDataPage::AsphaltDataPage(asphalt::AsphaltPage& page, Session& session, Dialogs& dialogs,
                                 QWidget* parent)
    : DataPage(parent), session_(session), dialogs_(dialogs), page_(page) {
  setObjectName("Asphalt");
  asphalt::AsphaltData& data = page_.data();

  // Top left: the gradation with its surface area.
  auto* left = new QVBoxLayout;
  // The gradation is the only grid with row buttons and appendable rows; its passing, factor and
  // area columns are computed and cannot be typed.
  GridEditor* gradation =
      AddEditor(Which::kGradation, data.gradation, true,
                {sieve::kPassingCol, asphalt::kFactorCol, asphalt::kAreaCol}, {}, true);
  // Sits in the gradation's button row; ShowAll writes the total surface area into it.
  surface_area_label_ = new QLabel(this);
  surface_area_label_->setToolTip("TSA (m2/kg)");
  gradation->button_row()->addWidget(surface_area_label_);
  FitGradationGrid(gradation);
  left->addWidget(gradation, 1);

  // Under the gradation: the weighings (moisture and maximum density, and
  // the extraction beside them); right: the mix properties above the results.
  auto* stacked = new QVBoxLayout;
  // Row 3 of the moisture and maximum density grids is computed; the other rows are typed.
  GridEditor* moisture = AddEditor(Which::kMoisture, data.moisture, false, {}, {3}, false);
  FitFixedGrid(moisture, false, kWidestMoisture);
  GridEditor* max_density = AddEditor(Which::kMaxDensity, data.max_density, false, {}, {3}, false);
  FitFixedGrid(max_density, false);
  // The grid takes the rows and labels of the method in force; it is sized
  // for the longest, Reflux's six.
  GridEditor* extraction = AddEditor(Which::kExtraction, data.extraction, false, {}, {}, false);
  // The labels of all three methods are measured, so the label column fits whichever method is
  // switched to later.
  std::vector<std::string_view> extraction_labels;
  for (Method method : {Method::kIgnition, Method::kReflux, Method::kSpin}) {
    for (std::string_view label : asphalt::ExtractionLabels(method))
      extraction_labels.push_back(label);
  }
  FitFixedGrid(extraction, false, kWidestValue, extraction_labels);
  // This height replaces the one FitFixedGrid set, so switching methods never needs a resize; with
  // no title row there is no header height to add.
  const int extraction_rows = asphalt::ExtractionRows(Method::kReflux);
  extraction->view()->setFixedHeight(
      extraction_rows * extraction->view()->verticalHeader()->defaultSectionSize() +
      2 * extraction->view()->frameWidth());
  // The editor must be resized again, or it keeps the view's earlier height.
  extraction->setFixedSize(extraction->view()->size());
  stacked->addWidget(moisture);
  stacked->addWidget(max_density);
  auto* weighings = new QHBoxLayout;
  weighings->addLayout(stacked, 0);
  weighings->addWidget(extraction, 0, Qt::AlignTop);
  weighings->addStretch(1);
  left->addLayout(weighings, 0);

  auto* right = new QVBoxLayout;
  GridEditor* mix = AddEditor(Which::kMix, data.mix, true, {}, {}, false);
  FitFixedGrid(mix, true);
  GridEditor* results =
      AddEditor(Which::kResults, data.results, true, {asphalt::kValueCol}, {}, false);
  FitFixedGrid(results, true);
  right->addWidget(mix);
  right->addWidget(results);
  right->addStretch(1);

  // Bottom: the specimens, Check Data and the options.
  GridEditor* specimens = AddEditor(Which::kSpecimens, data.specimens, true, {}, {}, false);
  FitFixedGrid(specimens, true);

  auto* check_group = new QGroupBox("Check Data", this);
  auto* check_layout = new QGridLayout(check_group);
  dirty_dry_edit_ = new QLineEdit(check_group);
  clean_dry_edit_ = new QLineEdit(check_group);
  auto* check_button = new QPushButton("Check", check_group);
  check_layout->addWidget(new QLabel("Dirty Dry", check_group), 0, 0);
  check_layout->addWidget(dirty_dry_edit_, 0, 1);
  check_layout->addWidget(new QLabel("Clean Dry", check_group), 1, 0);
  check_layout->addWidget(clean_dry_edit_, 1, 1);
  check_layout->addWidget(check_button, 2, 1);
  connect(check_button, &QPushButton::clicked, this, &AsphaltDataPage::CheckClick);
  // The Check Data texts go straight into the data and mark the document modified; they do not go
  // through Commit and start no recalculation.
  connect(dirty_dry_edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
    page_.data().dirty_dry = ToStdString(text);
    session_.document().MarkModified();
  });
  connect(clean_dry_edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
    page_.data().clean_dry = ToStdString(text);
    session_.document().MarkModified();
  });
  // Filtered so that Up and Down move focus in and out of the two boxes.
  dirty_dry_edit_->installEventFilter(this);
  clean_dry_edit_->installEventFilter(this);
  auto* side = new QVBoxLayout;
  side->addWidget(check_group);
  side->addStretch(1);

  auto* top = new QHBoxLayout;
  top->addLayout(left, 1);
  top->addLayout(right, 0);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(specimens, 0, Qt::AlignTop);
  bottom->addLayout(side, 0);
  bottom->addWidget(BuildOptions(), 0, Qt::AlignTop);
  bottom->addStretch(1);
  // A window too small for the page scrolls it rather than cutting a grid.
  auto* content = new QWidget;
  auto* layout = new QVBoxLayout(content);
  layout->addLayout(top, 1);
  layout->addLayout(bottom, 0);
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("AsphaltScroll");
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(content);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(scroll);
  // Must run after every editor exists, since Refresh walks editors_ and the method buttons.
  Refresh();
}

// Creates a grid editor for one of the page's grids and stores it in editors_ at its Which index;
// ShowHint and MoveFrom rely on that order. Every grid except the gradation shows its column 0 as
// the row label column, which is why Focus shifts their columns by one.
GridEditor* AsphaltDataPage::AddEditor(Which which, Grid& grid, bool title_row,
                                       std::set<int> computed_columns, std::set<int> computed_rows,
                                       bool row_buttons) {
  GridEditor::Options options;
  options.label_column = which != Which::kGradation;
  options.columns = GridColumns::AllNumeric(grid.ColCount());
  options.computed_columns = std::move(computed_columns);
  options.computed_rows = std::move(computed_rows);
  options.row_buttons = row_buttons;
  options.append_rows = which == Which::kGradation;
  options.title_row = title_row;
  // A grid with no title row still gets one empty column header.
  if (!title_row) options.column_headers = {""};
  if (which == Which::kGradation) options.column_fit = {true, 0, kGradationFitMargin};
  // The specimens' values sit under their letters A to D, "n/a" included.
  if (which == Which::kSpecimens) options.alignment = Qt::AlignCenter;
  auto* editor = new GridEditor(
      grid, std::move(options), [this, which] { Commit(which); }, this);
  editors_[static_cast<int>(which)] = editor;
  editor->view()->installEventFilter(this);
  // Tooltip events arrive at the viewport, key presses at the view, so both are filtered.
  editor->view()->viewport()->installEventFilter(this);
  connect(editor, &GridEditor::edited, this, &AsphaltDataPage::Edited);
  return editor;
}

// Builds the options panel in a grid layout: the method group fills rows 0 and 1 of column 0, Air
// Voids and Manual stack in column 1, and Configuration spans row 2.
QWidget* AsphaltDataPage::BuildOptions() {
  auto* panel = new QWidget(this);
  auto* layout = new QGridLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* method_group = new QGroupBox("Method", panel);
  auto* method_layout = new QVBoxLayout(method_group);
  // The button group is exclusive, so checking one method unchecks the others.
  auto* buttons = new QButtonGroup(method_group);
  const Method methods[] = {Method::kIgnition, Method::kReflux, Method::kSpin};
  for (Method method : methods) {
    auto* button = new QRadioButton(ToQString(asphalt::MethodName(method)), method_group);
    method_buttons_[static_cast<int>(method)] = button;
    buttons->addButton(button);
    method_layout->addWidget(button);
    // toggled fires for the button turned off as well as the one turned on; only the one turned on
    // acts. Refresh's setChecked and re-selecting the current method are ignored, so only a user's
    // new choice switches the method. The extraction editor is refreshed because its rows and
    // labels follow the method.
    connect(button, &QRadioButton::toggled, this, [this, method](bool on) {
      if (!on || refreshing_ || page_.data().method == method) return;
      page_.SwitchMethod(method);
      editor(Which::kExtraction)->Refresh();
      Edited();
    });
  }
  layout->addWidget(method_group, 0, 0, 2, 1);

  auto* voids_group = new QGroupBox("Air Voids", panel);
  auto* voids_layout = new QVBoxLayout(voids_group);
  mtd_box_ = new QCheckBox("MTD", voids_group);
  voids_layout->addWidget(mtd_box_);
  // Switching MTD air voids recalculates through the page, then repaints and marks the document
  // modified.
  connect(mtd_box_, &QCheckBox::toggled, this, [this](bool on) {
    if (refreshing_) return;
    page_.SwitchMtd(on);
    Edited();
  });
  layout->addWidget(voids_group, 0, 1);

  manual_box_ = new QCheckBox("Manual", panel);
  // Manual changes which specimen cells are typed, so the shading is rebuilt and focus goes to the
  // first typed row of the new mode: the stability row when manual, the dry mass row otherwise.
  connect(manual_box_, &QCheckBox::toggled, this, [this](bool on) {
    if (refreshing_) return;
    page_.SetManual(on);
    SetSpecimenShading();
    Focus(Which::kSpecimens, on ? asphalt::kStabilityRow : asphalt::kDryMassRow, 1);
  });
  layout->addWidget(manual_box_, 1, 1);

  auto* config_group = new QGroupBox("Configuration", panel);
  auto* config_layout = new QHBoxLayout(config_group);
  auto* options_button = new QPushButton("+", config_group);
  options_button->setToolTip("Sieve Reporting Options");
  connect(options_button, &QPushButton::clicked, this, &AsphaltDataPage::OpenReportOptions);
  config_layout->addWidget(options_button);
  // Each table button opens the lookup table editor for one file; the pair is captured by value in
  // the click handler.
  struct Table {
    std::string_view file;
    std::string_view title;
  };
  for (const Table table :
       {Table{tables::kRingCalibrationFile, tables::kRingCalibrationTitle},
        Table{tables::kVolumeCorrectionFile, tables::kVolumeCorrectionTitle},
        Table{tables::kTemperatureCorrectionFile, tables::kTemperatureCorrectionTitle}}) {
    auto* button = new QPushButton("!", config_group);
    button->setToolTip(ToQString(table.title));
    connect(button, &QPushButton::clicked, this,
            [this, table] { EditTable(table.file, table.title); });
    config_layout->addWidget(button);
  }
  layout->addWidget(config_group, 2, 0, 1, 2);
  return panel;
}

// Maps an edited grid to its page event and commits it; a failed status is shown as an error
// dialog. Specimen commits pass the current cell's grid column and row. A mix edit commits only in
// the value column and only for rows that MixPropertiesEvent maps to an event. A results edit
// commits nothing, and a case that commits nothing leaves the status Ok, so no dialog appears.
void AsphaltDataPage::Commit(Which which) {
  asphalt::AsphaltPage& page = page_;
  Status status = Status::Ok();
  switch (which) {
    case Which::kGradation:
      status = page.Commit(Event::kGradation);
      break;
    case Which::kSpecimens: {
      GridEditor* specimens = editor(Which::kSpecimens);
      const QModelIndex index = specimens->view()->currentIndex();
      status = page.Commit(Event::kSpecimen, specimens->model()->GridCol(index),
                           specimens->model()->GridRow(index));
      break;
    }
    case Which::kMix: {
      GridEditor* mix = editor(Which::kMix);
      const QModelIndex index = mix->view()->currentIndex();
      if (mix->model()->GridCol(index) != asphalt::kValueCol) break;
      if (const auto event = asphalt::MixPropertiesEvent(mix->model()->GridRow(index)))
        status = page.Commit(*event);
      break;
    }
    case Which::kExtraction:
      status = page.Commit(Event::kExtraction);
      break;
    case Which::kMoisture:
      status = page.Commit(Event::kMoisture);
      break;
    case Which::kMaxDensity:
      status = page.Commit(Event::kMaxDensity);
      break;
    case Which::kResults:
      break;
  }
  if (!status) dialogs_.ShowError(status.error().message);
}

// Row 0 and column 0 are skipped. Computed cells are closed with no text, so they keep showing
// their value; not-applicable cells show the "n/a" text; hidden cells are closed with empty text.
void AsphaltDataPage::SetSpecimenShading() {
  // Which cells are typed, computed, "n/a" or hidden is the kind's rule for
  // the entry mode; the grid shows it cell by cell.
  const bool manual = page_.data().manual;
  ClosedCells closed;
  for (int row = 1; row < asphalt::kSpecimenRows; ++row) {
    for (int col = 1; col < asphalt::kSpecimenCols; ++col) {
      switch (asphalt::SpecimenCellRole(col, row, manual)) {
        case asphalt::SpecimenCell::kTyped:
          break;
        case asphalt::SpecimenCell::kComputed:
          closed[{col, row}] = {};
          break;
        case asphalt::SpecimenCell::kNotApplicable:
          closed[{col, row}] = {std::string(asphalt::kNotApplicableText)};
          break;
        case asphalt::SpecimenCell::kHidden:
          closed[{col, row}] = {std::string()};
          break;
      }
    }
  }
  editor(Which::kSpecimens)->model()->SetClosedCells(std::move(closed));
}

// Repaints every grid from its data and shows the total surface area to four decimals.
void AsphaltDataPage::ShowAll() {
  for (GridEditor* grid_editor : editors_)
    grid_editor->model()->CellsChanged();
  surface_area_label_->setText("Total Surface  Area: " +
                               ToQString(FormatDecimals(page_.data().total_surface_area, 4)));
}

void AsphaltDataPage::Edited() {
  ShowAll();
  session_.document().MarkModified();
}

// refreshing_ stays true through every setChecked so the handlers ignore them; the specimen
// shading is set before the editors refresh, so the cells are drawn with the current mode.
void AsphaltDataPage::Refresh() {
  refreshing_ = true;
  const asphalt::AsphaltData& data = page_.data();
  method_button(data.method)->setChecked(true);
  mtd_box_->setChecked(data.mtd_air_voids);
  manual_box_->setChecked(data.manual);
  dirty_dry_edit_->setText(ToQString(data.dirty_dry));
  clean_dry_edit_->setText(ToQString(data.clean_dry));
  SetSpecimenShading();
  for (GridEditor* grid_editor : editors_)
    grid_editor->Refresh();
  ShowAll();
  refreshing_ = false;
}

void AsphaltDataPage::CloseWindows() {
  if (options_window_ != nullptr) options_window_->close();
}

// The options window is made once, parented to the page, and reused; its apply callback recommits
// the gradation, ignoring the status, and redraws it.
void AsphaltDataPage::OpenReportOptions() {
  if (options_window_ == nullptr) {
    options_window_ = new SieveOptionsWindow(session_, dialogs_, this);
    connect(options_window_, &SieveOptionsWindow::refreshViewsRequested, this,
            &AsphaltDataPage::refreshViewsRequested);
  }
  options_window_->Open(std::string(sieve::kAsphaltOptionsSection), "Sieve Reporting Options",
                        [this] {
                          (void)page_.Commit(Event::kGradation);
                          editor(Which::kGradation)->Refresh();
                          ShowAll();
                        });
}

// The window lives only for the call to Edit.
void AsphaltDataPage::EditTable(std::string_view file_name, std::string_view title) {
  LookupTableWindow window(dialogs_, this);
  window.Edit(session_, file_name, title);
}

// CheckData may rewrite the gradation, so the grid is copied first and the document is marked
// modified only when the check changed it. Carriage returns in the message become newlines before
// it is shown.
void AsphaltDataPage::CheckClick() {
  const Grid before = page_.data().gradation;
  std::string message = page_.CheckData();
  editor(Which::kGradation)->Refresh();
  ShowAll();
  if (page_.data().gradation != before) session_.document().MarkModified();
  std::replace(message.begin(), message.end(), '\r', '\n');
  dialogs_.ShowMessage(message);
}

// Grid columns become model columns by dropping the label column: Focus(kMix, 1, 3) selects model
// column 2, while the gradation keeps its column number. The row goes through ModelRow.
void AsphaltDataPage::Focus(Which which, int grid_row, int grid_col) {
  GridEditor* target = editor(which);
  GridView* view = target->view();
  const int model_col = grid_col - (which == Which::kGradation ? 0 : 1);
  view->setFocus();
  view->setCurrentIndex(target->model()->index(target->model()->ModelRow(grid_row), model_col));
}

// The grid and heading-row arrays follow the Which order, and the heading flags match each grid's
// title_row in the constructor. Only events on a grid's viewport are handled; a pointer over no
// cell returns false, so the event gets its default handling.
bool AsphaltDataPage::ShowHint(QObject* watched, QEvent* event) {
  const asphalt::AsphaltData& data = page_.data();
  const Grid* grids[7] = {&data.gradation, &data.specimens, &data.mix,        &data.extraction,
                          &data.results,   &data.moisture,  &data.max_density};
  const bool heading_rows[7] = {true, true, true, false, true, false, false};
  for (int i = 0; i < 7; ++i) {
    GridView* view = editors_[i]->view();
    if (watched != view->viewport()) continue;
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = view->indexAt(help->pos());
    if (!index.isValid()) return false;
    const std::string hint =
        asphalt::FormulaHint(data, *grids[i], heading_rows[i], editors_[i]->model()->GridCol(index),
                             editors_[i]->model()->GridRow(index));
    QToolTip::showText(help->globalPos(), ToQString(hint), view, view->visualRect(index));
    return true;
  }
  return false;
}

bool AsphaltDataPage::eventFilter(QObject* watched, QEvent* event) {
  // A tooltip the page did not show, or a key it did not move on, falls through to DataPage's
  // filter.
  if (event->type() == QEvent::ToolTip && ShowHint(watched, event)) return true;
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key == Qt::Key_Down || key == Qt::Key_Up) && MoveFrom(watched, key)) return true;
  }
  return DataPage::eventFilter(watched, event);
}

// Moves focus across the page in layout order on Down: the specimens' last row, Dirty Dry, Clean
// Dry, the moisture rows, the maximum density rows, the mix, then the extraction or the results by
// column. Up retraces the path. Returning false lets the grid move within itself; the gradation
// never leaves on a key.
bool AsphaltDataPage::MoveFrom(QObject* watched, int key) {
  const bool down = key == Qt::Key_Down;
  if (watched == dirty_dry_edit_) {
    if (down) {
      clean_dry_edit_->setFocus();
    } else {
      Focus(Which::kSpecimens, asphalt::kSpecimenRows - 1, 1);
    }
    return true;
  }
  if (watched == clean_dry_edit_) {
    if (down) {
      Focus(Which::kMoisture, asphalt::kWetRow, 1);
    } else {
      dirty_dry_edit_->setFocus();
    }
    return true;
  }
  Which which = Which::kGradation;
  bool found = false;
  // Only the views are matched, as key presses arrive at the view and not at its viewport.
  for (int i = 0; i < 7; ++i) {
    if (watched == editors_[i]->view()) {
      which = static_cast<Which>(i);
      found = true;
    }
  }
  if (!found) return false;
  GridEditor* from = editor(which);
  const QModelIndex index = from->view()->currentIndex();
  if (!index.isValid()) return false;
  const int row = from->model()->GridRow(index);
  const int col = from->model()->GridCol(index);
  switch (which) {
    case Which::kSpecimens:
      if (down && row == asphalt::kSpecimenRows - 1) {
        dirty_dry_edit_->setFocus();
        return true;
      }
      // Up from the top row that can be entered.
      if (!down && row == (page_.data().manual ? asphalt::kStabilityRow : asphalt::kDryMassRow)) {
        Focus(Which::kGradation, editor(Which::kGradation)->CurrentGridRow(), 0);
        return true;
      }
      return false;
    case Which::kMoisture:
      if (down && row == asphalt::kTareRow) {
        Focus(Which::kMaxDensity, asphalt::kAcRow, 1);
        return true;
      }
      if (!down && row == asphalt::kWetRow) {
        clean_dry_edit_->setFocus();
        return true;
      }
      return false;
    case Which::kMaxDensity:
      if (down && row == asphalt::kPycWaterAsphaltRow) {
        Focus(Which::kMix, 1, 3);
        return true;
      }
      if (!down && row == asphalt::kAcRow) {
        Focus(Which::kMoisture, asphalt::kTareRow, 1);
        return true;
      }
      return false;
    case Which::kMix:
      if (down && row == asphalt::kInitialWeightRow) {
        // From the mix's last row the value column goes to the extraction grid; any other column
        // goes to the same column of the results.
        if (col == asphalt::kValueCol) {
          Focus(Which::kExtraction, 0, 1);
        } else {
          Focus(Which::kResults, 1, col);
        }
        return true;
      }
      if (!down && row == 1) {
        Focus(Which::kMaxDensity, asphalt::kPycWaterAsphaltRow, 1);
        return true;
      }
      return false;
    case Which::kExtraction:
      // LastRow follows the current method, so the exit row moves when the method changes.
      if (down && row == page_.data().extraction.LastRow()) {
        Focus(Which::kResults, 1, 2);
        return true;
      }
      if (!down && row == 0) {
        Focus(Which::kMix, asphalt::kInitialWeightRow, asphalt::kValueCol);
        return true;
      }
      return false;
    case Which::kResults:
      if (!down && row == 1) {
        Focus(Which::kMix, asphalt::kInitialWeightRow, col);
        return true;
      }
      return false;
    case Which::kGradation:
      return false;
  }
  return false;
}

}  // namespace qx::ui
