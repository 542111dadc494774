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
#include <QStackedWidget>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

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

constexpr int kLabelWidth = 160;
constexpr int kValueWidth = 68;
constexpr int kWideValueWidth = 74;  // "0.000000" of the moisture content
constexpr int kRowHeight = 18;

// A fixed grid shows all its rows without scrolling.
void FitFixedGrid(GridEditor* editor, int rows, int value_cols, bool title_row,
                  int label_width = kLabelWidth, int value_width = kValueWidth) {
  GridView* view = editor->view();
  view->verticalHeader()->show();
  view->verticalHeader()->setFixedWidth(label_width);
  view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view->verticalHeader()->setDefaultSectionSize(kRowHeight);
  view->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view->horizontalHeader()->setDefaultSectionSize(value_width);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The view fits its own title row to the titles, which may take more room
  // than its size hint: the last row stays reachable.
  view->setVerticalScrollBarPolicy(title_row ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  const int header = title_row ? view->horizontalHeader()->sizeHint().height() : 0;
  if (!title_row) view->horizontalHeader()->hide();
  view->setFixedSize(
      kLabelWidth + kValueWidth * value_cols + 2 * view->frameWidth(),
      header + rows * view->verticalHeader()->defaultSectionSize() + 2 * view->frameWidth());
  // The editor holds nothing else, so it takes the view's size and the
  // page's layout cannot cut the grid's last row off.
  editor->setFixedSize(view->size());
}

}  // namespace

AsphaltDataPage::AsphaltDataPage(asphalt::AsphaltPage& page, Session& session, Dialogs& dialogs,
                                 QWidget* parent)
    : DataPage(parent), session_(session), dialogs_(dialogs), page_(page) {
  setObjectName("Asphalt");
  asphalt::AsphaltData& data = page_.data();

  // Top: the gradation with its surface area; the moisture, maximum density
  // and mix properties; the extraction and the results.
  auto* left = new QVBoxLayout;
  GridEditor* gradation =
      AddEditor(Which::kGradation, data.gradation, true,
                {sieve::kPassingCol, asphalt::kFactorCol, asphalt::kAreaCol}, {}, true);
  surface_area_label_ = new QLabel(this);
  surface_area_label_->setToolTip("TSA (m2/kg)");
  gradation->button_row()->addWidget(surface_area_label_);
  left->addWidget(gradation, 1);

  auto* middle = new QVBoxLayout;
  GridEditor* moisture = AddEditor(Which::kMoisture, data.moisture, false, {}, {3}, false);
  FitFixedGrid(moisture, 4, 1, false, kLabelWidth, kWideValueWidth);
  GridEditor* max_density = AddEditor(Which::kMaxDensity, data.max_density, false, {}, {3}, false);
  FitFixedGrid(max_density, 4, 1, false, kLabelWidth, kWideValueWidth);
  GridEditor* mix = AddEditor(Which::kMix, data.mix, true, {}, {}, false);
  FitFixedGrid(mix, asphalt::kTableRows - 1, 3, true);
  middle->addWidget(moisture);
  middle->addWidget(max_density);
  middle->addWidget(mix);
  middle->addStretch(1);

  auto* right = new QVBoxLayout;
  GridEditor* extraction = AddEditor(Which::kExtraction, data.extraction, false, {}, {}, false);
  FitFixedGrid(extraction, 6, 1, false);
  GridEditor* results =
      AddEditor(Which::kResults, data.results, true, {asphalt::kValueCol}, {}, false);
  FitFixedGrid(results, asphalt::kTableRows - 1, 3, true);
  right->addWidget(extraction);
  right->addWidget(results);
  right->addStretch(1);

  // Bottom: the specimens, Check Data and the options.
  GridEditor* specimens =
      AddEditor(Which::kSpecimens, data.specimens, true, {asphalt::kAverageCol}, {}, false);
  FitFixedGrid(specimens, asphalt::kSpecimenRows - 1, asphalt::kSpecimenCols - 1, true, 125, 55);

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
  connect(dirty_dry_edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
    page_.data().dirty_dry = ToStdString(text);
    session_.document().MarkModified();
  });
  connect(clean_dry_edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
    page_.data().clean_dry = ToStdString(text);
    session_.document().MarkModified();
  });
  dirty_dry_edit_->installEventFilter(this);
  clean_dry_edit_->installEventFilter(this);
  auto* side = new QVBoxLayout;
  side->addWidget(check_group);
  side->addStretch(1);

  auto* top = new QHBoxLayout;
  top->addLayout(left, 1);
  top->addLayout(middle, 0);
  top->addLayout(right, 0);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(specimens, 0, Qt::AlignTop);
  bottom->addLayout(side, 0);
  bottom->addWidget(BuildOptions(), 0, Qt::AlignTop);
  bottom->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(bottom, 0);
  Refresh();
}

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
  if (!title_row) options.column_headers = {""};
  auto* editor = new GridEditor(
      grid, std::move(options), [this, which] { Commit(which); }, this);
  editors_[static_cast<int>(which)] = editor;
  editor->view()->installEventFilter(this);
  editor->view()->viewport()->installEventFilter(this);
  connect(editor, &GridEditor::edited, this, &AsphaltDataPage::Edited);
  return editor;
}

QWidget* AsphaltDataPage::BuildOptions() {
  auto* panel = new QWidget(this);
  auto* layout = new QGridLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* method_group = new QGroupBox("Method", panel);
  auto* method_layout = new QVBoxLayout(method_group);
  auto* buttons = new QButtonGroup(method_group);
  const Method methods[] = {Method::kIgnition, Method::kReflux, Method::kSpin};
  for (Method method : methods) {
    auto* button = new QRadioButton(ToQString(asphalt::MethodName(method)), method_group);
    method_buttons_[static_cast<int>(method)] = button;
    buttons->addButton(button);
    method_layout->addWidget(button);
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
  connect(mtd_box_, &QCheckBox::toggled, this, [this](bool on) {
    if (refreshing_) return;
    page_.SwitchMtd(on);
    Edited();
  });
  layout->addWidget(voids_group, 0, 1);

  manual_box_ = new QCheckBox("Manual", panel);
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

void AsphaltDataPage::SetSpecimenShading() {
  // Normal entry computes rows 7-11; manual entry takes rows 8-11 as typed
  // and greys the weighings, which stay in the cells and the file.
  GridEditor* specimens = editor(Which::kSpecimens);
  std::set<int> columns = {asphalt::kAverageCol};
  specimens->SetComputedColumns(columns);
  specimens->model()->SetComputedRows(page_.data().manual ? std::set<int>{1, 2, 3, 4, 5, 6, 7}
                                                          : std::set<int>{7, 8, 9, 10, 11});
}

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

void AsphaltDataPage::EditTable(std::string_view file_name, std::string_view title) {
  LookupTableWindow window(dialogs_, this);
  window.Edit(session_, file_name, title);
}

void AsphaltDataPage::CheckClick() {
  const Grid before = page_.data().gradation;
  std::string message = page_.CheckData();
  editor(Which::kGradation)->Refresh();
  ShowAll();
  if (page_.data().gradation != before) session_.document().MarkModified();
  std::replace(message.begin(), message.end(), '\r', '\n');
  dialogs_.ShowMessage(message);
}

void AsphaltDataPage::Focus(Which which, int grid_row, int grid_col) {
  GridEditor* target = editor(which);
  GridView* view = target->view();
  const int model_col = grid_col - (which == Which::kGradation ? 0 : 1);
  view->setFocus();
  view->setCurrentIndex(target->model()->index(target->model()->ModelRow(grid_row), model_col));
}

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
  if (event->type() == QEvent::ToolTip && ShowHint(watched, event)) return true;
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key == Qt::Key_Down || key == Qt::Key_Up) && MoveFrom(watched, key)) return true;
  }
  return DataPage::eventFilter(watched, event);
}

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
