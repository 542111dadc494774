/*
 * Builds the borehole log's data page: six grid editors over the log data's tables, a table of
 * report layout rows, and a fixed panel of text fields and check boxes, split into a main panel
 * and the rest by a splitter. Each field and box keeps a function that returns a reference into
 * the log data, so Refresh copies values in and edits write straight back; the showing_ flag, set
 * while widgets are filled, keeps that filling from counting as an edit. Every edit ends in
 * Changed, which marks the document modified and asks the window to redraw its views. An event
 * filter records which grid last took focus, so the page's one Insert Row / Delete Row pair acts
 * on that grid. The splitter's panel width and the grids' column widths go to and from the local
 * settings.
 */
#include "ui/log/log_data_page.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "kinds/log/log_choices.h"
#include "ui/dialogs.h"
#include "ui/grid/grid_editor.h"
#include "ui/grid/grid_view.h"
#include "ui/log/pattern_cell_delegate.h"
#include "ui/log/pattern_picker.h"
#include "ui/log/type_list_editor.h"
#include "ui/qt_text.h"

namespace qx::ui {
namespace {

using namespace borehole;

// The widths of the layout table's Column, Width, Order and Title columns; their sum, 305, plus 4
// is the table's fixed width.
constexpr int kLayoutWidths[] = {110, 40, 35, 120};
// The fields panel is fixed at this plus 80, 340 pixels, wide enough for a label and its edit box.
constexpr int kFieldWidth = 260;
constexpr int kColumnWidth = 64;

// The widths the grids are built with suit a small window font; a column
// is never narrower than its `usual` entry (a start and end depth, three
// blow counts) in the font the grid shows, so that such a value is read
// whole.
void SetColumnWidth(QTableView* view, int column, int width, const QString& usual = {}) {
  if (!usual.isEmpty()) {
    // The item's text margins on both sides, the grid line and room to spare
    // for a wider style.
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    // For example, with a focus margin of 2 (so margin 3) and "GW-GM" measuring 40 pixels, the
    // width becomes max(30, 40 + 6 + 8) = 54.
    width = std::max(width, view->fontMetrics().horizontalAdvance(usual) + 2 * margin + 8);
  }
  view->setColumnWidth(column, width);
}

// The grid is never narrower than its shown columns.
void WidenToColumns(QTableView* view) {
  // Both frame edges and room for a vertical scroll bar come first, then every visible column's
  // width is added, so a scroll bar that appears does not cover the last column.
  int width = 2 * view->frameWidth() +
              view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
  for (int col = 0; col < view->model()->columnCount(); ++col)
    if (!view->isColumnHidden(col)) width += view->columnWidth(col);
  view->setMinimumWidth(width);
}

// The layout reparents `content` into the group box, so the group owns it from here on.
QGroupBox* Group(const char* title, QWidget* content, QWidget* parent) {
  auto* group = new QGroupBox(title, parent);
  auto* layout = new QVBoxLayout(group);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(content);
  return group;
}

}  // namespace

LogDataPage::LogDataPage(LogPage& page, Session& session, Dialogs& dialogs, QWidget* parent)
    : DataPage(parent), session_(session), dialogs_(dialogs), page_(page) {
  setObjectName("Log");
  // These members default to running the dialogs modally with exec(), and the page calls the
  // dialogs only through them, so other code can replace them.
  run_picker = [](PatternPicker& picker) { return picker.exec(); };
  run_editor = [](TypeListEditor& editor) { return editor.exec(); };
  LogData& data = page_.data();
  // The order of these calls fixes editors_: soils 0, samples 1, moisture 2, vapours 3, well 4,
  // comments 5. SettingsViews reaches the last three only by those indexes.
  soils_ = AddGrid(data.soils, {kLPattern}, {});
  samples_ = AddGrid(data.samples, {kSSymbol}, {kSOther});
  moisture_ = AddGrid(data.moisture, {}, {});
  GridEditor* vapours = AddGrid(data.vapours, {}, {});
  GridEditor* well = AddGrid(data.well, {}, {2, 3, 4});
  GridEditor* comments = AddGrid(data.comments, {}, {});
  SetColumnWidth(soils_->view(), kLUsc, 30, "GW-GM");
  SetColumnWidth(soils_->view(), kLPattern, 60);
  SetColumnWidth(soils_->view(), kLDescription, 180);
  SetColumnWidth(samples_->view(), kSDepth, 40, "00.00-00.00");
  SetColumnWidth(samples_->view(), kSId, 30, "S-10");
  SetColumnWidth(samples_->view(), kSSymbol, 60);
  SetColumnWidth(samples_->view(), kSBlows, 35, "00-00-00");
  SetColumnWidth(well->view(), kWFill, 100);
  well->setToolTip("To generate fill material aptterns, enter sand, bentonite or cuttings.");
  SetColumnWidth(comments->view(), kCComment, 200);
  // The samples are read across the row: the grid shows all its columns.
  WidenToColumns(samples_->view());
  // A comment is a sentence: its column takes the room the grid has.
  comments->view()->horizontalHeader()->setStretchLastSection(true);
  // The delegates draw the soil column as tiled patterns and the sample column as symbols, both
  // from the page's pattern lists.
  soils_->view()->setItemDelegateForColumn(
      kLPattern, new PatternCellDelegate(page_.patterns().soils, PatternCellDelegate::Style::kTiled,
                                         soils_->view()));
  samples_->view()->setItemDelegateForColumn(
      kSSymbol, new PatternCellDelegate(page_.patterns().samples,
                                        PatternCellDelegate::Style::kSymbol, samples_->view()));

  // Each ".." button opens the picker for its grid's current row.
  auto* soil_button = new QPushButton("..", soils_);
  soil_button->setObjectName("soilPatternButton");
  soils_->button_row()->addWidget(soil_button);
  connect(soil_button, &QPushButton::clicked, this, &LogDataPage::ChooseSoilPattern);
  auto* sample_button = new QPushButton("..", samples_);
  sample_button->setObjectName("sampleSymbolButton");
  samples_->button_row()->addWidget(sample_button);
  connect(sample_button, &QPushButton::clicked, this, &LogDataPage::ChooseSampleSymbol);

  // The main panel (soil types and moistures) is as wide as the user
  // dragged it last time; the rest of the page takes what is left.
  main_panel_ = new QWidget(this);
  main_panel_->setObjectName("logMainPanel");
  auto* left = new QVBoxLayout(main_panel_);
  left->setContentsMargins(0, 0, 0, 0);
  left->addWidget(Group("Soil Types", soils_, main_panel_), 2);
  left->addWidget(Group("Moisture, Limits, Shear Strength, SPT", moisture_, main_panel_), 1);
  auto* rest = new QWidget(this);
  auto* middle = new QVBoxLayout;
  middle->addWidget(Group("Samples", samples_, rest), 2);
  middle->addWidget(Group("Vapours", vapours, rest), 1);
  middle->addWidget(Group("Well Construction", well, rest), 1);
  middle->addWidget(Group("Comments", comments, rest), 1);
  // Both buttons act on last_grid_, the grid or layout table that most recently took focus.
  auto* insert_row = new QPushButton("&Insert Row", rest);
  insert_row->setObjectName("insertRowButton");
  insert_row->setToolTip("Click an info grid to make it active. Click here to insert a row.");
  connect(insert_row, &QPushButton::clicked, this, &LogDataPage::InsertRowClick);
  auto* delete_row = new QPushButton("&Delete Row", rest);
  delete_row->setObjectName("deleteRowButton");
  delete_row->setToolTip("Click an info grid to make it active. Click here to delete a row.");
  connect(delete_row, &QPushButton::clicked, this, &LogDataPage::DeleteRowClick);
  auto* row_buttons = new QHBoxLayout;
  row_buttons->addWidget(insert_row);
  row_buttons->addWidget(delete_row);
  row_buttons->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addLayout(row_buttons);
  right->addWidget(Group("Layout", BuildLayoutTable(), rest));
  right->addWidget(BuildFields());
  right->addStretch(1);
  auto* rest_layout = new QHBoxLayout(rest);
  rest_layout->setContentsMargins(0, 0, 0, 0);
  // Only the middle column of grids grows with the window; the buttons, layout table and fields
  // keep their size.
  rest_layout->addLayout(middle, 1);
  rest_layout->addLayout(right, 0);
  splitter_ = new QSplitter(Qt::Horizontal, this);
  // Neither side of the splitter can be dragged down to nothing.
  splitter_->setChildrenCollapsible(false);
  splitter_->addWidget(main_panel_);
  splitter_->addWidget(rest);
  // A window that grows or shrinks leaves the main panel as it is.
  splitter_->setStretchFactor(0, 0);
  splitter_->setStretchFactor(1, 1);
  // panel_width_ is updated only when the splitter handle is moved, so it holds the width the user
  // chose.
  connect(splitter_, &QSplitter::splitterMoved, this,
          [this] { panel_width_ = main_panel_->width(); });
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(splitter_);
  // Called last so that every grid, field, box and layout item built above is filled from the
  // data.
  Refresh();
}

// fixed_columns become computed columns, which are not typed into; hidden_columns are hidden in
// the view but stay in the grid.
GridEditor* LogDataPage::AddGrid(Grid& grid, std::set<int> fixed_columns,
                                 std::vector<int> hidden_columns) {
  GridEditor::Options options;
  // The pattern and symbol columns are filled by the picker, not typed.
  options.computed_columns = std::move(fixed_columns);
  // The page's one Insert Row / Delete Row pair acts on the grid last used.
  options.row_buttons = false;
  auto* editor = new GridEditor(
      grid, std::move(options), [] {}, this);
  // Depths and short values: the usual width of a grid column, so that the
  // grids share the page with the layout and the fields.
  editor->view()->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
  for (int col : hidden_columns)
    editor->view()->hideColumn(col);
  // Every editor's edit reaches Changed, which ignores it while the page is filling its widgets.
  connect(editor, &GridEditor::edited, this, &LogDataPage::Changed);
  // The filter sees the view's FocusIn, which makes this editor the target of Insert Row and
  // Delete Row.
  editor->view()->installEventFilter(this);
  editors_.push_back(editor);
  return editor;
}

// Each field or box is bound to the data by a getter that returns a reference, kept in fields_ or
// boxes_ so Refresh can read it back.
QWidget* LogDataPage::BuildFields() {
  auto* panel = new QWidget(this);
  panel->setFixedWidth(kFieldWidth + 80);
  auto* form = new QFormLayout(panel);
  form->setContentsMargins(0, 0, 0, 0);
  LogData& data = page_.data();
  auto add_field = [&](const char* label, std::function<std::string&()> text, bool option,
                       const char* hint = nullptr) {
    auto* edit = new QLineEdit(panel);
    edit->setObjectName(label);
    if (hint) edit->setToolTip(hint);
    // textEdited is emitted only for the user's typing, not for setText in Refresh, so filling a
    // field never writes it back.
    connect(edit, &QLineEdit::textEdited, this, [this, edit, text] {
      text() = ToStdString(edit->text());
      Changed();
    });
    // Fields in data.options are also saved to the options file as soon as editing ends; the
    // save's result is ignored.
    if (option) {
      connect(edit, &QLineEdit::editingFinished, this, [this] { (void)page_.SaveOptionsFile(); });
    }
    form->addRow(label, edit);
    fields_.emplace_back(edit, std::move(text));
  };
  add_field(
      "Water Level", [&data]() -> std::string& { return data.water_level; }, false);
  add_field(
      "Date", [&data]() -> std::string& { return data.water_date; }, false);
  add_field(
      "Plate Number", [&data]() -> std::string& { return data.plate_number; }, false,
      "Enter an asterisk (*) in fron of the plate number to have it appear as the title at "
      "the top of the report.");
  add_field(
      "SPT Sample Height", [&data]() -> std::string& { return data.options.spt_height; }, true,
      "You can specify a standard height for all SPT samples.Or you can enter the depth in "
      "the depth column as two separate number separated by a dash to indicate the start "
      "and end depths for the sample.If a single depth is entered and no SPT sample height "
      "is specified, a square symbol will be drawn centered vertically at that depth.");
  add_field(
      "Slotted pipe starts at ..", [&data]() -> std::string& { return data.slot_depth; }, false,
      "Depth at which slotted pipe starts");
  add_field(
      "Solid Pipe Comment", [&data]() -> std::string& { return data.options.solid_pipe_comment; },
      true);
  add_field(
      "Slotted Pipe Comment",
      [&data]() -> std::string& { return data.options.slotted_pipe_comment; }, true);
  auto add_box = [&](const char* label, std::function<bool&()> flag) {
    auto* box = new QCheckBox(label, panel);
    box->setObjectName(label);
    // toggled is also emitted by setChecked in Refresh, so the showing_ check keeps that from
    // writing back and marking the document modified.
    connect(box, &QCheckBox::toggled, this, [this, flag](bool on) {
      if (showing_) return;
      flag() = on;
      Changed();
    });
    form->addRow(box);
    boxes_.emplace_back(box, std::move(flag));
  };
  add_box("2 pages", [&data]() -> bool& { return data.two_pages; });
  add_box("Lline to join values.", [&data]() -> bool& { return data.join_values; });
  add_box("Horiz. line to join limits.", [&data]() -> bool& { return data.join_limits; });
  add_box("Print Well Comments", [&data]() -> bool& { return data.print_well_comments; });
  add_box("Print Water Level Inside Well Diagram",
          [&data]() -> bool& { return data.water_in_well; });
  return panel;
}

QWidget* LogDataPage::BuildLayoutTable() {
  layout_table_ = new QTableWidget(kLayoutRows, 4, this);
  layout_table_->setHorizontalHeaderLabels({" Column", " Width", " Order", " Title"});
  layout_table_->verticalHeader()->hide();
  int width = 0;
  for (int col = 0; col < 4; ++col) {
    layout_table_->setColumnWidth(col, kLayoutWidths[col]);
    width += kLayoutWidths[col];
  }
  layout_table_->setFixedWidth(width + 4);
  // The header plus every row at its default height, so that all layout rows show without
  // scrolling.
  layout_table_->setMinimumHeight(
      layout_table_->horizontalHeader()->sizeHint().height() +
      kLayoutRows * layout_table_->verticalHeader()->defaultSectionSize() + 4);
  connect(layout_table_, &QTableWidget::itemChanged, this, &LogDataPage::LayoutItemChanged);
  layout_table_->installEventFilter(this);
  return layout_table_;
}

// Rebuilds every item from the layout, whose rows are numbered from 1 while table rows start at 0.
// setItem emits itemChanged, so showing_ stays set meanwhile; its earlier value is restored
// because Refresh calls this with the flag already set.
void LogDataPage::ShowLayout() {
  const bool was_showing = showing_;
  showing_ = true;
  const LogLayout& layout = page_.data().layout;
  for (int r = 1; r <= kLayoutRows; ++r) {
    const LayoutRow& row = layout.row(r);
    const std::string texts[] = {LayoutColumnNames()[static_cast<std::size_t>(r - 1)], row.width,
                                 row.order, row.title};
    for (int col = 0; col < 4; ++col) {
      auto* item = new QTableWidgetItem(ToQString(texts[col]));
      Qt::ItemFlags flags = Qt::ItemIsEnabled;
      // The first column, the row's name, carries the tick. The Order column is never editable,
      // and Width and Title are editable only while the row is on.
      if (col == 0) {
        flags |= Qt::ItemIsUserCheckable;
        item->setCheckState(row.on ? Qt::Checked : Qt::Unchecked);
      } else if (row.on && col != 2) {
        flags |= Qt::ItemIsSelectable | Qt::ItemIsEditable;
      }
      // Columns switched off are greyed.
      if (!row.on) item->setForeground(QColor(Qt::gray));
      item->setFlags(flags);
      layout_table_->setItem(r - 1, col, item);
    }
  }
  showing_ = was_showing;
}

void LogDataPage::LayoutItemChanged(QTableWidgetItem* item) {
  if (showing_ || item == nullptr) return;
  LogLayout& layout = page_.data().layout;
  const int r = item->row() + 1;
  switch (item->column()) {
    case 0:
      // itemChanged also fires for changes other than the tick, such as the item's colour; a tick
      // that already matches the layout needs nothing.
      if ((item->checkState() == Qt::Checked) == layout.row(r).on) return;
      if (item->checkState() == Qt::Checked) {
        layout.Tick(r);
      } else {
        layout.Untick(r);
      }
      // Redraws every row so that the flags and the grey follow the new state.
      ShowLayout();
      if (!layout.row(r).on) SelectNextTickedRow(r);
      break;
    case 1:
      layout.row(r).width = ToStdString(item->text());
      break;
    case 3:
      layout.row(r).title = ToStdString(item->text());
      break;
    // The Order column and anything else change nothing and ask for no redraw.
    default:
      return;
  }
  emit refreshViewsRequested();
}

void LogDataPage::SelectNextTickedRow(int r) {
  const LogLayout& layout = page_.data().layout;
  for (int step = 1; step <= kLayoutRows; ++step) {
    // Walks the rows after r, wrapping round: with r the last row, step 1 gives next = 1. The
    // final step comes back to r, which is off, so if no row is ticked the current cell stays
    // where it is.
    const int next = (r - 1 + step) % kLayoutRows + 1;
    if (layout.row(next).on) {
      layout_table_->setCurrentCell(next - 1, 1);
      return;
    }
  }
}

bool LogDataPage::eventFilter(QObject* watched, QEvent* event) {
  // Only focus arriving is recorded, so last_grid_ stays set when focus moves on to the buttons.
  if (event->type() == QEvent::FocusIn) {
    if (watched == layout_table_) {
      last_grid_ = layout_table_;
    } else {
      for (GridEditor* editor : editors_)
        if (watched == editor->view()) last_grid_ = editor;
    }
  }
  return DataPage::eventFilter(watched, event);
}

void LogDataPage::InsertRowClick() {
  if (last_grid_ == layout_table_) {
    // Ticking goes through setCheckState, so itemChanged and then LayoutItemChanged update the
    // layout just as a click would.
    SwitchCurrentLayoutRow(true);
  } else if (auto* editor = qobject_cast<GridEditor*>(last_grid_)) {
    editor->InsertRowClick();
  }
}

void LogDataPage::DeleteRowClick() {
  if (last_grid_ == layout_table_) {
    SwitchCurrentLayoutRow(false);
  } else if (auto* editor = qobject_cast<GridEditor*>(last_grid_)) {
    editor->DeleteRowClick();
  }
}

void LogDataPage::SwitchCurrentLayoutRow(bool on) {
  const int row = layout_table_->currentRow();
  // currentRow() is -1 when the table has no current cell; nothing is switched then.
  if (row < 0 || row >= kLayoutRows) return;
  layout_table_->item(row, 0)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

QLineEdit* LogDataPage::field(const QString& name) const {
  // Fields are found by their object name, which is their label; the result is null if no field
  // has that name.
  for (const auto& [edit, text] : fields_)
    if (edit->objectName() == name) return edit;
  return nullptr;
}

QCheckBox* LogDataPage::box(const QString& name) const {
  for (const auto& [check, flag] : boxes_)
    if (check->objectName() == name) return check;
  return nullptr;
}

void LogDataPage::Refresh() {
  // Set for the whole refresh so that setChecked and the layout items do not reach the data or
  // Changed.
  showing_ = true;
  for (GridEditor* editor : editors_)
    editor->Refresh();
  for (auto& [edit, text] : fields_)
    edit->setText(ToQString(text()));
  for (auto& [check, flag] : boxes_)
    check->setChecked(flag());
  ShowLayout();
  showing_ = false;
}

std::optional<PatternEntry> LogDataPage::Pick(const char* caption, PatternKind kind) {
  PatternPicker picker(caption, page_.patterns(kind), this);
  picker.edit_list = [this, kind] { return EditPatternList(kind); };
  // A picker that is not accepted leaves the data as it is.
  if (run_picker(picker) != QDialog::Accepted) return std::nullopt;
  return picker.Chosen();
}

void LogDataPage::ChooseSoilPattern() {
  if (const auto entry = Pick("Soil Types", PatternKind::kSoils)) {
    // The data is changed directly, so the grid is refreshed to show it.
    borehole::ChooseSoilPattern(page_.data().soils, soils_->CurrentGridRow(), *entry);
    soils_->Refresh();
    Changed();
  }
}

void LogDataPage::ChooseSampleSymbol() {
  if (const auto entry = Pick("Sample Types", PatternKind::kSamples)) {
    borehole::ChooseSampleSymbol(page_.data().samples, samples_->CurrentGridRow(), *entry);
    samples_->Refresh();
    Changed();
  }
}

bool LogDataPage::EditPatternList(PatternKind kind) {
  const std::string file_name(PatternListFileName(kind));
  const std::optional<std::string> bytes = session_.ReadConfigFile(file_name);
  // A missing file is reported, but the editor still opens with empty text, so saving it writes a
  // new file.
  if (!bytes) dialogs_.ShowMessage("File not found: " + file_name);
  TypeListEditor editor(bytes.value_or(std::string()), this);
  // A cancelled or unmodified edit writes nothing and returns false.
  if (run_editor(editor) != QDialog::Accepted || !editor.modified()) return false;
  const Status written = session_.WriteConfigFile(file_name, editor.Bytes());
  if (!written) {
    dialogs_.ShowError(written.error().message);
    return false;
  }
  // Reloads the list from the file just written; each message it returns is shown to the user.
  const std::vector<std::string> messages = page_.ReloadPatternList(kind);
  for (const std::string& message : messages)
    dialogs_.ShowMessage(message);
  // The grids draw their pattern cells from the rebuilt list.
  soils_->Refresh();
  samples_->Refresh();
  emit refreshViewsRequested();
  return true;
}

// The order matches the indexes of log_grid_column_widths, so it must not change.
std::vector<QTableView*> LogDataPage::SettingsViews() const {
  // StringGrid8 .. StringGrid14: moisture, samples, soil types, layout,
  // vapours, well construction, comments.
  return {moisture_->view(),   samples_->view(),    soils_->view(),     layout_table_,
          editors_[3]->view(), editors_[4]->view(), editors_[5]->view()};
}

void LogDataPage::ApplyPanelWidth() {
  // The splitter has no real width before it is shown; the width then stays pending until the next
  // showEvent.
  if (panel_width_ <= 0 || !splitter_->isVisible()) return;
  const int total = splitter_->width() - splitter_->handleWidth();
  // For example, a 1000-pixel splitter with a 5-pixel handle and a 400-pixel panel gives sizes 400
  // and 595; a panel wider than the total gives the rest 0.
  splitter_->setSizes({panel_width_, std::max(total - panel_width_, 0)});
  panel_width_pending_ = false;
}

void LogDataPage::showEvent(QShowEvent* event) {
  DataPage::showEvent(event);
  if (panel_width_ <= 0) {
    // No stored width: the soil grids get a fair share of the first showing.
    panel_width_ = splitter_->width() * 2 / 5;
    panel_width_pending_ = true;
  }
  if (panel_width_pending_) ApplyPanelWidth();
}

void LogDataPage::ApplyLocalSettings(const LocalSettings& settings) {
  // A stored width of 0 or less is ignored, so the page keeps its current or first-show width.
  if (settings.log_panel_width > 0) {
    panel_width_ = settings.log_panel_width;
    panel_width_pending_ = true;
    ApplyPanelWidth();
  }
  const std::vector<QTableView*> views = SettingsViews();
  for (std::size_t grid = 0; grid < views.size(); ++grid) {
    const std::vector<int>& widths = settings.log_grid_column_widths[grid];
    for (std::size_t col = 0; col < widths.size(); ++col) {
      const int column = static_cast<int>(col);
      // Only positive widths of existing, visible columns are applied; hidden columns keep their
      // widths.
      if (widths[col] > 0 && column < views[grid]->model()->columnCount() &&
          !views[grid]->isColumnHidden(column))
        views[grid]->setColumnWidth(column, widths[col]);
    }
  }
  // The samples' columns may have grown, so the grid's minimum width is worked out again.
  WidenToColumns(samples_->view());
}

void LogDataPage::StoreLocalSettings(LocalSettings& settings) const {
  // A page never shown has not been laid out: its width is the one read.
  if (main_panel_->isVisible()) {
    settings.log_panel_width = main_panel_->width();
  } else if (panel_width_ > 0) {
    settings.log_panel_width = panel_width_;
  }
  const std::vector<QTableView*> views = SettingsViews();
  for (std::size_t grid = 0; grid < views.size(); ++grid) {
    std::vector<int>& widths = settings.log_grid_column_widths[grid];
    // One key per column, the hidden ones keeping what was read.
    widths.resize(static_cast<std::size_t>(views[grid]->model()->columnCount()), 0);
    for (std::size_t col = 0; col < widths.size(); ++col) {
      const int column = static_cast<int>(col);
      if (column < views[grid]->model()->columnCount() && !views[grid]->isColumnHidden(column))
        widths[col] = views[grid]->columnWidth(column);
    }
  }
}

void LogDataPage::Changed() {
  // Edits made while the page fills its own widgets are neither marks of modification nor reasons
  // to redraw.
  if (showing_) return;
  session_.document().MarkModified();
  emit refreshViewsRequested();
}

}  // namespace qx::ui
