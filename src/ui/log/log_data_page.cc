#include "ui/log/log_data_page.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "kinds/log/log_choices.h"
#include "ui/grid/grid_editor.h"
#include "ui/grid/grid_view.h"
#include "ui/log/pattern_cell_delegate.h"
#include "ui/log/pattern_picker.h"
#include "ui/qt_text.h"

namespace qx::ui {
namespace {

using namespace borehole;

constexpr int kLayoutWidths[] = {110, 40, 35, 120};
constexpr int kFieldWidth = 260;

QGroupBox* Group(const char* title, QWidget* content, QWidget* parent) {
  auto* group = new QGroupBox(title, parent);
  auto* layout = new QVBoxLayout(group);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(content);
  return group;
}

}  // namespace

LogDataPage::LogDataPage(LogPage& page, Session& session, Dialogs& /*dialogs*/, QWidget* parent)
    : DataPage(parent), session_(session), page_(page) {
  setObjectName("Log");
  run_picker = [](PatternPicker& picker) { return picker.exec(); };
  LogData& data = page_.data();
  soils_ = AddGrid(data.soils, {kLPattern}, {});
  samples_ = AddGrid(data.samples, {kSSymbol}, {kSOther});
  moisture_ = AddGrid(data.moisture, {}, {});
  GridEditor* vapours = AddGrid(data.vapours, {}, {});
  GridEditor* well = AddGrid(data.well, {}, {2, 3, 4});
  GridEditor* comments = AddGrid(data.comments, {}, {});
  soils_->view()->setColumnWidth(kLUsc, 30);
  soils_->view()->setColumnWidth(kLPattern, 60);
  soils_->view()->setColumnWidth(kLDescription, 180);
  for (int col = 0; col < 4; ++col)
    samples_->view()->setColumnWidth(col, std::vector<int>{40, 30, 60, 35}[col]);
  well->view()->setColumnWidth(kWFill, 100);
  well->setToolTip("To generate fill material aptterns, enter sand, bentonite or cuttings.");
  comments->view()->setColumnWidth(kCComment, 200);
  soils_->view()->setItemDelegateForColumn(
      kLPattern, new PatternCellDelegate(page_.patterns().soils, PatternCellDelegate::Style::kTiled,
                                         soils_->view()));
  samples_->view()->setItemDelegateForColumn(
      kSSymbol, new PatternCellDelegate(page_.patterns().samples,
                                        PatternCellDelegate::Style::kSymbol, samples_->view()));

  auto* soil_button = new QPushButton("..", soils_);
  soil_button->setObjectName("soilPatternButton");
  soils_->button_row()->addWidget(soil_button);
  connect(soil_button, &QPushButton::clicked, this, &LogDataPage::ChooseSoilPattern);
  auto* sample_button = new QPushButton("..", samples_);
  sample_button->setObjectName("sampleSymbolButton");
  samples_->button_row()->addWidget(sample_button);
  connect(sample_button, &QPushButton::clicked, this, &LogDataPage::ChooseSampleSymbol);

  auto* left = new QVBoxLayout;
  left->addWidget(Group("Soil Types", soils_, this), 2);
  left->addWidget(Group("Moisture, Limits, Shear Strength, SPT", moisture_, this), 1);
  auto* middle = new QVBoxLayout;
  middle->addWidget(Group("Samples", samples_, this), 2);
  middle->addWidget(Group("Vapours", vapours, this), 1);
  middle->addWidget(Group("Well Construction", well, this), 1);
  middle->addWidget(Group("Comments", comments, this), 1);
  auto* right = new QVBoxLayout;
  right->addWidget(Group("Layout", BuildLayoutTable(), this));
  right->addWidget(BuildFields());
  right->addStretch(1);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 3);
  layout->addLayout(middle, 2);
  layout->addLayout(right, 0);
  Refresh();
}

GridEditor* LogDataPage::AddGrid(Grid& grid, std::set<int> fixed_columns,
                                 std::vector<int> hidden_columns) {
  GridEditor::Options options;
  // The pattern and symbol columns are filled by the picker, not typed.
  options.computed_columns = std::move(fixed_columns);
  auto* editor = new GridEditor(
      grid, std::move(options), [] {}, this);
  for (int col : hidden_columns)
    editor->view()->hideColumn(col);
  connect(editor, &GridEditor::edited, this, &LogDataPage::Changed);
  editors_.push_back(editor);
  return editor;
}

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
    connect(edit, &QLineEdit::textEdited, this, [this, edit, text] {
      text() = ToStdString(edit->text());
      Changed();
    });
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
  layout_table_->setMinimumHeight(
      layout_table_->horizontalHeader()->sizeHint().height() +
      kLayoutRows * layout_table_->verticalHeader()->defaultSectionSize() + 4);
  connect(layout_table_, &QTableWidget::itemChanged, this, &LogDataPage::LayoutItemChanged);
  return layout_table_;
}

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
      if ((item->checkState() == Qt::Checked) == layout.row(r).on) return;
      if (item->checkState() == Qt::Checked) {
        layout.Tick(r);
      } else {
        layout.Untick(r);
      }
      ShowLayout();
      break;
    case 1:
      layout.row(r).width = ToStdString(item->text());
      break;
    case 3:
      layout.row(r).title = ToStdString(item->text());
      break;
    default:
      return;
  }
  emit refreshViewsRequested();
}

QLineEdit* LogDataPage::field(const QString& name) const {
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

void LogDataPage::ChooseSoilPattern() {
  PatternPicker picker("Soil Types", page_.patterns().soils, this);
  if (run_picker(picker) != QDialog::Accepted) return;
  if (const auto entry = picker.Chosen()) {
    borehole::ChooseSoilPattern(page_.data().soils, soils_->CurrentGridRow(), *entry);
    soils_->Refresh();
    Changed();
  }
}

void LogDataPage::ChooseSampleSymbol() {
  PatternPicker picker("Sample Types", page_.patterns().samples, this);
  if (run_picker(picker) != QDialog::Accepted) return;
  if (const auto entry = picker.Chosen()) {
    borehole::ChooseSampleSymbol(page_.data().samples, samples_->CurrentGridRow(), *entry);
    samples_->Refresh();
    Changed();
  }
}

std::vector<QTableView*> LogDataPage::SettingsViews() const {
  // StringGrid8 .. StringGrid14: moisture, samples, soil types, layout,
  // vapours, well construction, comments.
  return {moisture_->view(),   samples_->view(),    soils_->view(),     layout_table_,
          editors_[3]->view(), editors_[4]->view(), editors_[5]->view()};
}

void LogDataPage::ApplyLocalSettings(const LocalSettings& settings) {
  const std::vector<QTableView*> views = SettingsViews();
  for (std::size_t grid = 0; grid < views.size(); ++grid) {
    const std::vector<int>& widths = settings.log_grid_column_widths[grid];
    for (std::size_t col = 0; col < widths.size(); ++col) {
      const int column = static_cast<int>(col);
      if (widths[col] > 0 && column < views[grid]->model()->columnCount() &&
          !views[grid]->isColumnHidden(column))
        views[grid]->setColumnWidth(column, widths[col]);
    }
  }
}

void LogDataPage::StoreLocalSettings(LocalSettings& settings) const {
  const std::vector<QTableView*> views = SettingsViews();
  for (std::size_t grid = 0; grid < views.size(); ++grid) {
    std::vector<int>& widths = settings.log_grid_column_widths[grid];
    for (std::size_t col = 0; col < widths.size(); ++col) {
      const int column = static_cast<int>(col);
      if (column < views[grid]->model()->columnCount() && !views[grid]->isColumnHidden(column))
        widths[col] = views[grid]->columnWidth(column);
    }
  }
}

void LogDataPage::Changed() {
  if (showing_) return;
  session_.document().MarkModified();
  emit refreshViewsRequested();
}

}  // namespace qx::ui
