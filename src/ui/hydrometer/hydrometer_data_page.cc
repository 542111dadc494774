/*
 * Builds the Hydrometer data page as two panels of grid editors, line edits and check boxes that
 * are bound straight to fields of the page object's data, so each edit writes into the document at
 * once. Most handlers follow one order: store the value, run the matching Recalculate call on the
 * page object, tell every grid model its cells changed, then mark the document modified. Refresh
 * copies the data back into the widgets with refreshing_ set, and the toggle handlers and
 * MarkModified check that flag, so showing data neither rewrites it nor flags the document. Every
 * widget must exist before the constructor's closing Refresh, because Refresh and ShowSwitches
 * touch all of them.
 */
#include "ui/hydrometer/hydrometer_data_page.h"

#include <QCheckBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "kinds/hydrometer/hydrometer_grids.h"
#include "kinds/hydrometer/readings.h"
#include "kinds/sieve/sieve_grid.h"
#include "ui/dialogs.h"
#include "ui/grid/grid_editor.h"
#include "ui/grid/grid_table_model.h"
#include "ui/grid/grid_view.h"
#include "ui/hydrometer/hydrometer_help.h"
#include "ui/qt_text.h"
#include "ui/sieve/sieve_options_window.h"

namespace qx::ui {
namespace {

using hydrometer::HydrometerData;
using hydrometer::HydrometerSwitches;

// Caption handed to the options window when it is opened from this page.
constexpr char kOptionsCaption[] = "Hydrometer Reporting Options";
// Cap on the width of each single-value line edit made by MakeBox.
constexpr int kBoxWidth = 70;
// For transposed grids: the width of the vertical header that carries the row titles, and on the
// next line the default width of each value column.
constexpr int kTransposedTitleWidth = 130;
constexpr int kTransposedValueWidth = 70;
// Every column of the readings grid in view at once: width / columns - 2;
// the sieve and limits grids: width / columns - 4.
constexpr GridView::ColumnFit kReadingsFit{true, 0, 2};
constexpr GridView::ColumnFit kSieveFit{true, 0, 4};

// Writes only when the text differs, because QLineEdit::setText resets the cursor and undo history
// even for identical text; setText does not emit textEdited, so the MakeBox handlers stay silent.
void SetTextQuietly(QLineEdit* edit, const std::string& text) {
  const QString shown = ToQString(text);
  if (edit->text() != shown) edit->setText(shown);
}

}  // namespace

// The page, session and dialogs are held by reference and must outlive this widget.
HydrometerDataPage::HydrometerDataPage(hydrometer::HydrometerPage& page, Session& session,
                                       Dialogs& dialogs, QWidget* parent)
    : DataPage(parent), session_(session), dialogs_(dialogs), page_(page) {
  setObjectName("Hydrometer");
  auto* layout = new QHBoxLayout(this);
  // Stretch factors 3 and 2 give the left panel three fifths of the spare width.
  layout->addWidget(BuildLeftPanel(), 3);
  layout->addWidget(BuildRightPanel(), 2);
  // Runs only after both panels are built, since Refresh reads every widget pointer.
  Refresh();
}

// Options arrive by value, so the transposed overrides below change only this copy.
GridEditor* HydrometerDataPage::MakeEditor(Grid& grid, GridEditor::Options options, bool transposed,
                                           std::function<void()> recompute) {
  // A transposed grid shows one value column, with row titles as labels; its rows are fixed, so
  // the row buttons and appending are turned off.
  if (transposed) {
    options.label_column = true;
    options.title_row = false;
    options.row_buttons = false;
    options.append_rows = false;
  }
  auto* editor = new GridEditor(grid, std::move(options), std::move(recompute), this);
  // After any edit every grid is redrawn, because one calculation can change cells in another
  // grid, as WeightChanged does with both the hygroscopic and the specified sieves results.
  connect(editor, &GridEditor::edited, this, [this] {
    ShowCells();
    MarkModified();
  });
  if (transposed) {
    GridView* view = editor->view();
    view->verticalHeader()->show();
    view->verticalHeader()->setFixedWidth(kTransposedTitleWidth);
    view->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view->horizontalHeader()->setDefaultSectionSize(kTransposedValueWidth);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The height is fixed so that every row shows with no scrolling: header height, plus rows
    // times row height, plus a frame on each side. With a 24-pixel header, 4 rows of 30 and a
    // frame of 1, that is 24 + 120 + 2 = 146. It is set once, from the row count at build time.
    view->setFixedHeight(view->horizontalHeader()->sizeHint().height() +
                         grid.RowCount() * view->verticalHeader()->defaultSectionSize() +
                         2 * view->frameWidth());
  }
  return editor;
}

// `field` points to a string member of HydrometerData, and `after` names the recalculation to run,
// so one function serves every box.
QLineEdit* HydrometerDataPage::MakeBox(std::string HydrometerData::*field,
                                       void (HydrometerDataPage::*after)()) {
  auto* box = new QLineEdit(this);
  box->setMaximumWidth(kBoxWidth);
  // textEdited fires only on user typing, not on setText, so Refresh cannot trigger this handler
  // and no refreshing_ check is needed.
  connect(box, &QLineEdit::textEdited, this, [this, field, after](const QString& text) {
    page_.data().*field = ToStdString(text);
    (this->*after)();
    ShowCells();
    MarkModified();
  });
  return box;
}

QCheckBox* HydrometerDataPage::MakeSwitch(const char* text, bool HydrometerSwitches::*field,
                                          void (HydrometerDataPage::*after)()) {
  auto* box = new QCheckBox(text, this);
  connect(box, &QCheckBox::toggled, this, [this, field, after](bool on) {
    // refreshing_ stops the setChecked calls in Refresh from writing back; the equality test skips
    // the recalculation when the stored switch already matches.
    if (refreshing_ || page_.data().switches.*field == on) return;
    page_.data().switches.*field = on;
    // Enables or disables the switch's grids and boxes before the recalculation runs.
    ShowSwitches();
    (this->*after)();
    ShowCells();
    MarkModified();
  });
  return box;
}

QWidget* HydrometerDataPage::BuildSampleBoxes() {
  auto* group = new QGroupBox("Sample", this);
  auto* form = new QFormLayout(group);
  // Mass and percent passing #10 feed the weight calculations; specific gravity feeds the
  // readings.
  mass_edit_ = MakeBox(&HydrometerData::mass, &HydrometerDataPage::WeightChanged);
  gravity_edit_ = MakeBox(&HydrometerData::gravity, &HydrometerDataPage::ReadingsChanged);
  passing10_edit_ = MakeBox(&HydrometerData::passing10, &HydrometerDataPage::WeightChanged);
  form->addRow("Wt. of  Air Dried Hydrometer Sample ", mass_edit_);
  form->addRow("Specific Gravity", gravity_edit_);
  form->addRow("Precent Passing #10 Sieve", passing10_edit_);

  auto* types = new QWidget(group);
  auto* types_layout = new QHBoxLayout(types);
  types_layout->setContentsMargins(0, 0, 0, 0);
  type151_button_ = new QRadioButton("151H", types);
  type152_button_ = new QRadioButton("152H", types);
  types_layout->addWidget(type151_button_);
  types_layout->addWidget(type152_button_);
  types_layout->addStretch(1);
  form->addRow("Hydrometer", types);
  // Only 151H is connected. Both radio buttons share the parent `types`, so Qt's auto-exclusive
  // behaviour unchecks 151H whenever 152H is chosen, and the resulting toggled(false) stores k152H
  // here.
  connect(type151_button_, &QRadioButton::toggled, this, [this](bool on) {
    if (refreshing_) return;
    page_.data().type = on ? hydrometer::HydrometerType::k151H : hydrometer::HydrometerType::k152H;
    ReadingsChanged();
    ShowCells();
    MarkModified();
  });
  return group;
}

QWidget* HydrometerDataPage::BuildCorrections() {
  auto* group = new QGroupBox("Corrections", this);
  auto* layout = new QVBoxLayout(group);

  auto* composite_row = new QHBoxLayout;
  composite_box_ = MakeSwitch("Composite Correction", &HydrometerSwitches::composite,
                              &HydrometerDataPage::ReadingsChanged);
  slope_edit_ = MakeBox(&HydrometerData::slope, &HydrometerDataPage::ReadingsChanged);
  intercept_edit_ = MakeBox(&HydrometerData::intercept, &HydrometerDataPage::ReadingsChanged);
  composite_row->addWidget(composite_box_);
  composite_row->addWidget(new QLabel("Y = mX + b   m", group));
  composite_row->addWidget(slope_edit_);
  composite_row->addWidget(new QLabel("b", group));
  composite_row->addWidget(intercept_edit_);
  composite_row->addStretch(1);
  layout->addLayout(composite_row);

  auto* boxes = new QFormLayout;
  meniscus_edit_ = MakeBox(&HydrometerData::meniscus, &HydrometerDataPage::ReadingsChanged);
  meniscus_edit_->setToolTip(
      "Meniscus correction will be added to the reading to obtain the corrected reading.");
  dispersing_edit_ = MakeBox(&HydrometerData::dispersing, &HydrometerDataPage::ReadingsChanged);
  dispersing_edit_->setToolTip(
      "Dispersing Agent Correction will be subtracted  from the reading to obtain the corrected "
      "reading.");
  boxes->addRow("Meniscus Correction", meniscus_edit_);
  boxes->addRow("Dispersing Agent Correction", dispersing_edit_);
  layout->addLayout(boxes);

  temperature_box_ = MakeSwitch("Temperature Correction", &HydrometerSwitches::temperature,
                                &HydrometerDataPage::ReadingsChanged);
  layout->addWidget(temperature_box_);
  GridEditor::Options options;
  options.columns = hydrometer::TemperatureColumns();
  // Temperature edits go through TemperatureEdited, which checks for duplicate temperatures before
  // recalculating.
  temperature_editor_ = MakeEditor(page_.data().temperature, std::move(options), false,
                                   [this] { TemperatureEdited(); });
  temperature_editor_->setToolTip(
      "Interploated temperature correction will be added to the reading to obtain the corrected "
      "reading.\rAny time you save your hydrometer file, the values in this area will become the "
      "default values \rfor any new hydrometer files created after that.");
  temperature_editor_->setMinimumHeight(140);
  layout->addWidget(temperature_editor_);
  return group;
}

QWidget* HydrometerDataPage::BuildLeftPanel() {
  auto* panel = new QWidget(this);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* readings_group = new QGroupBox("Hydrometer", panel);
  auto* readings_layout = new QVBoxLayout(readings_group);
  GridEditor::Options readings_options;
  readings_options.columns = hydrometer::ReadingsColumns();
  readings_options.column_fit = kReadingsFit;
  // Columns from kCorrectionCol up to, but not including, kReadingsCols are computed rather than
  // typed.
  for (int col = hydrometer::kCorrectionCol; col < hydrometer::kReadingsCols; ++col)
    readings_options.computed_columns.insert(col);
  // For each cell asked about, scans page_.marks() linearly and reports whether any mark has the
  // same column and row.
  readings_options.marked_cell = [this](int col, int row) {
    for (const hydrometer::CellMark& mark : page_.marks()) {
      if (mark.col == col && mark.row == row) return true;
    }
    return false;
  };
  readings_editor_ = MakeEditor(page_.data().readings, std::move(readings_options), false,
                                [this] { ReadingsChanged(); });
  readings_layout->addWidget(readings_editor_);
  auto* buttons = readings_editor_->button_row();
  auto* help = new QToolButton(readings_group);
  help->setText("?");
  help->setToolTip("Calculation Info");
  auto* options = new QToolButton(readings_group);
  options->setText("!");
  options->setToolTip("Options");
  buttons->addWidget(help);
  buttons->addWidget(options);
  connect(help, &QToolButton::clicked, this, &HydrometerDataPage::HelpClick);
  connect(options, &QToolButton::clicked, this, &HydrometerDataPage::OptionsClick);
  layout->addWidget(readings_group, 3);

  auto* lower = new QHBoxLayout;
  auto* left_column = new QVBoxLayout;
  left_column->addWidget(BuildSampleBoxes());
  auto* hygro_group = new QGroupBox(panel);
  auto* hygro_layout = new QVBoxLayout(hygro_group);
  // The hygroscopic switch re-runs the weight calculations, which also feed the specified sieves.
  hygroscopic_box_ = MakeSwitch("Hygroscopic Moisture Correction", &HydrometerSwitches::hygroscopic,
                                &HydrometerDataPage::WeightChanged);
  hygro_layout->addWidget(hygroscopic_box_);
  GridEditor::Options hygro_options;
  hygro_options.columns = hydrometer::HygroscopicColumns();
  hygro_options.computed_rows = {hydrometer::kFactorRow, hydrometer::kCorrectedWeightRow};
  hygro_options.column_headers = {"Value"};
  // Transposed, so each of these rows shows as one labelled line in the single "Value" column.
  hygroscopic_editor_ = MakeEditor(page_.data().hygroscopic, std::move(hygro_options), true,
                                   [this] { WeightChanged(); });
  hygro_layout->addWidget(hygroscopic_editor_);
  left_column->addWidget(hygro_group);
  auto* specified_group = new QGroupBox(panel);
  auto* specified_layout = new QVBoxLayout(specified_group);
  specified_box_ =
      MakeSwitch("Percent Passing Specified Sieves", &HydrometerSwitches::specified_sieves,
                 &HydrometerDataPage::SpecifiedChanged);
  specified_layout->addWidget(specified_box_);
  GridEditor::Options specified_options;
  specified_options.columns = hydrometer::SpecifiedSievesColumns();
  specified_options.computed_rows = {hydrometer::kDrySoilRow, hydrometer::kSievePassingRow};
  specified_options.column_headers = {"Sieve 1", "Sieve 2"};
  // Transposed with two value columns, one for each specified sieve.
  specified_editor_ = MakeEditor(page_.data().specified, std::move(specified_options), true,
                                 [this] { SpecifiedChanged(); });
  specified_layout->addWidget(specified_editor_);
  left_column->addWidget(specified_group);
  left_column->addStretch(1);
  lower->addLayout(left_column);
  lower->addWidget(BuildCorrections());
  layout->addLayout(lower, 2);

  return panel;
}

QWidget* HydrometerDataPage::FixedRowButtons(GridEditor* editor, QToolButton** insert,
                                             QToolButton** remove) {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  *insert = new QToolButton(row);
  (*insert)->setText("+");
  *remove = new QToolButton(row);
  (*remove)->setText("-");
  layout->addWidget(*insert);
  layout->addWidget(*remove);
  layout->addStretch(1);
  // The grid is chosen by comparing `editor` with sieve_editor_, so sieve_editor_ must be assigned
  // before the sieve call to this function. Any other editor is taken to be the specifications
  // grid.
  Grid* grid = editor == sieve_editor_ ? &page_.data().sieve : &page_.data().specifications;
  connect(*insert, &QToolButton::clicked, this, [this, editor, grid] {
    // On a false return nothing is recalculated or marked; the message asks the user to free a row
    // first.
    if (!hydrometer::InsertFixedRow(*grid, editor->CurrentGridRow())) {
      dialogs_.ShowMessage(
          "The last row is not empty: delete a row first, so that nothing is lost.");
      return;
    }
    // Both grids' buttons re-run the sieve calculation, including those of the specifications
    // grid.
    page_.RecalculateSieve();
    editor->Refresh();
    ShowCells();
    MarkModified();
  });
  connect(*remove, &QToolButton::clicked, this, [this, editor, grid] {
    hydrometer::DeleteFixedRow(*grid, editor->CurrentGridRow());
    page_.RecalculateSieve();
    editor->Refresh();
    ShowCells();
    MarkModified();
  });
  return row;
}

QWidget* HydrometerDataPage::BuildRightPanel() {
  auto* panel = new QWidget(this);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* sieve_group = new QGroupBox("Sieve Analysis", panel);
  sieve_group->setToolTip("Insert a blank row to separate split sieves.");
  auto* sieve_layout = new QVBoxLayout(sieve_group);
  GridEditor::Options sieve_options;
  sieve_options.row_buttons = false;
  sieve_options.append_rows = false;
  sieve_options.columns = hydrometer::FixedGridColumns();
  sieve_options.column_fit = kSieveFit;
  // Built directly rather than through MakeEditor, so its edited connection is repeated below.
  sieve_editor_ = new GridEditor(
      page_.data().sieve, std::move(sieve_options), [this] { page_.RecalculateSieve(); }, this);
  connect(sieve_editor_, &GridEditor::edited, this, [this] {
    ShowCells();
    MarkModified();
  });
  sieve_layout->addWidget(
      FixedRowButtons(sieve_editor_, &sieve_insert_button_, &sieve_delete_button_));
  sieve_layout->addWidget(sieve_editor_, 1);
  calculate_box_ = new QCheckBox("Calculate % passing", sieve_group);
  cumulative_box_ = new QCheckBox("Retained is cummulative", sieve_group);
  hydrometer_box_ = new QCheckBox("Hydrometer", sieve_group);
  for (QCheckBox* box : {calculate_box_, cumulative_box_, hydrometer_box_})
    sieve_layout->addWidget(box);
  // These two use clicked, which fires only on user clicks, so the setChecked calls in Refresh do
  // not reach GridModesClicked. The hydrometer box uses toggled and checks refreshing_ instead.
  connect(calculate_box_, &QCheckBox::clicked, this, &HydrometerDataPage::GridModesClicked);
  connect(cumulative_box_, &QCheckBox::clicked, this, &HydrometerDataPage::GridModesClicked);
  connect(hydrometer_box_, &QCheckBox::toggled, this, [this](bool on) {
    // Only stores the flag: there is no recalculation, cell refresh or MarkModified here.
    if (!refreshing_) page_.SetUseHydrometer(on);
  });
  layout->addWidget(sieve_group, 3);

  auto* specs_group = new QGroupBox("Specifications", panel);
  auto* specs_layout = new QVBoxLayout(specs_group);
  GridEditor::Options specs_options;
  specs_options.row_buttons = false;
  specs_options.append_rows = false;
  specs_options.columns = hydrometer::FixedGridColumns();
  specs_options.column_fit = kSieveFit;
  specifications_editor_ =
      new GridEditor(page_.data().specifications, std::move(specs_options), nullptr, this);
  connect(specifications_editor_, &GridEditor::edited, this, &HydrometerDataPage::MarkModified);
  specs_layout->addWidget(
      FixedRowButtons(specifications_editor_, &specs_insert_button_, &specs_delete_button_));
  specs_layout->addWidget(specifications_editor_, 1);
  layout->addWidget(specs_group, 2);
  return panel;
}

void HydrometerDataPage::TemperatureEdited() {
  if (const auto message = hydrometer::DuplicateTemperatureMessage(page_.data().temperature)) {
    // The temperature just typed is refused: the table keeps one row per
    // temperature, so that the interpolation between rows stays defined.
    const int row = temperature_editor_->CurrentGridRow();
    // Only a duplicate typed into the temperature column is blanked. The message is still shown
    // for other columns, and the recalculation below always runs on the table as it stands.
    if (temperature_editor_->edited_column() == hydrometer::kTemperatureCol)
      page_.data().temperature.SetCell(hydrometer::kTemperatureCol, row, "");
    dialogs_.ShowMessage(*message);
  }
  page_.RecalculateReadings();
}

void HydrometerDataPage::ReadingsChanged() {
  page_.RecalculateReadings();
}

void HydrometerDataPage::WeightChanged() {
  page_.RecalculateHygroscopic();
  page_.RecalculateSpecifiedSieves();
}

void HydrometerDataPage::SpecifiedChanged() {
  page_.RecalculateSpecifiedSieves();
}

void HydrometerDataPage::GridModesClicked() {
  // The current states of both boxes are stored together, cumulative first, then calculate.
  const Status stored = page_.SetSieveGridModes(
      SieveGridModes{cumulative_box_->isChecked(), calculate_box_->isChecked()});
  // On failure the error is shown, and the remaining steps still run.
  if (!stored) dialogs_.ShowError(stored.error().message);
  ShowSwitches();
  ShowCells();
  MarkModified();
}

void HydrometerDataPage::ShowSwitches() {
  const HydrometerSwitches& on = page_.data().switches;
  slope_edit_->setEnabled(on.composite);
  intercept_edit_->setEnabled(on.composite);
  temperature_editor_->setEnabled(on.temperature);
  hygroscopic_editor_->setEnabled(on.hygroscopic);
  specified_editor_->setEnabled(on.specified_sieves);
  // In calculate mode the masses are typed and % Passing is computed;
  // otherwise the percentages are typed and the masses are not used.
  const bool calculate = page_.grid_options().sieve_grid.calculate;
  // With calculate on, the masses are typed and the % Passing column is computed. With it off, the
  // mass column becomes computed, so it is no longer typed.
  sieve_editor_->SetComputedColumns({calculate ? sieve::kPassingCol : sieve::kMassCol});
}

void HydrometerDataPage::ShowCells() {
  for (GridEditor* editor : {readings_editor_, temperature_editor_, hygroscopic_editor_,
                             specified_editor_, sieve_editor_, specifications_editor_})
    editor->model()->CellsChanged();
}

void HydrometerDataPage::Refresh() {
  // Set before any setChecked call, so the toggled handlers return early; it is cleared at the
  // end, so later user edits mark the document.
  refreshing_ = true;
  const HydrometerData& data = page_.data();
  SetTextQuietly(mass_edit_, data.mass);
  SetTextQuietly(gravity_edit_, data.gravity);
  SetTextQuietly(passing10_edit_, data.passing10);
  SetTextQuietly(meniscus_edit_, data.meniscus);
  SetTextQuietly(dispersing_edit_, data.dispersing);
  SetTextQuietly(slope_edit_, data.slope);
  SetTextQuietly(intercept_edit_, data.intercept);
  // Both radio buttons are set explicitly from the stored type.
  type151_button_->setChecked(data.type == hydrometer::HydrometerType::k151H);
  type152_button_->setChecked(data.type == hydrometer::HydrometerType::k152H);
  composite_box_->setChecked(data.switches.composite);
  temperature_box_->setChecked(data.switches.temperature);
  hygroscopic_box_->setChecked(data.switches.hygroscopic);
  specified_box_->setChecked(data.switches.specified_sieves);
  calculate_box_->setChecked(page_.grid_options().sieve_grid.calculate);
  cumulative_box_->setChecked(page_.grid_options().sieve_grid.cumulative);
  hydrometer_box_->setChecked(page_.grid_options().hydrometer);
  // Runs after the boxes are set and before the editors refresh, so the enabled state matches the
  // data being shown.
  ShowSwitches();
  for (GridEditor* editor : {readings_editor_, temperature_editor_, hygroscopic_editor_,
                             specified_editor_, sieve_editor_, specifications_editor_})
    editor->Refresh();
  refreshing_ = false;
}

void HydrometerDataPage::MarkModified() {
  // Skipped while refreshing, so showing loaded data never flags the document as changed.
  if (!refreshing_) session_.document().MarkModified();
}

void HydrometerDataPage::OptionsClick() {
  // The window is created on the first click and reused on later clicks, so the signal is
  // connected only once.
  if (options_window_ == nullptr) {
    options_window_ = new SieveOptionsWindow(session_, dialogs_, this);
    connect(options_window_, &SieveOptionsWindow::refreshViewsRequested, this,
            &HydrometerDataPage::refreshViewsRequested);
  }
  // After the window applies its options, the page object is re-selected against the current
  // document and the page is refreshed, so changed options show here.
  options_window_->Open(std::string(kHydrometerOptionsSection), kOptionsCaption, [this] {
    page_.OnSelected(session_.document());
    Refresh();
  });
}

void HydrometerDataPage::CloseWindows() {
  // Does nothing if the options window was never opened.
  if (options_window_ != nullptr) options_window_->close();
}

void HydrometerDataPage::HelpClick() {
  ShowHydrometerHelp(this);
}

}  // namespace qx::ui
