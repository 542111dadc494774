/*
 * Builds and runs the Concrete data page: a fixed-size cylinder GridEditor bound to the page's
 * cylinder rows, four boxes of line edits plus the deviation memo bound to the page's fields, and
 * a non-modal ConcreteOptionsWindow opened by the "+" button. Every edit writes straight into
 * page_.data() and marks the document modified; cylinder edits pass through CylinderEdited, which
 * asks the page to recalculate a row or a test date. Refresh and ShowFields copy the data back
 * into the controls with refreshing_ set, so the textChanged handlers those writes trigger store
 * nothing. Spec files are loaded and saved through Dialogs file choosers that open in the
 * workspace folder.
 */
#include "ui/concrete/concrete_data_page.h"

#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

#include "kinds/concrete/concrete_spec.h"
#include "ui/concrete/concrete_options_window.h"
#include "ui/dialogs.h"
#include "ui/grid/grid_editor.h"
#include "ui/grid/grid_table_model.h"
#include "ui/grid/grid_view.h"
#include "ui/qt_text.h"

namespace qx::ui {
namespace {

using concrete::Field;
using concrete::FieldBox;

// Each cylinder column is this many pixels wide, and the grid's width is derived from it.
constexpr int kColumnWidth = 84;
// Fields per column in every box except Specifications, which uses five.
constexpr int kFieldsPerColumn = 8;
constexpr char kSpecFilter[] = "Quarnix Specs (*.spec)";

// Both commands choose a ".spec" file in the workspace folder.
FileDialogRequest SpecFileRequest(std::string title, const std::string& workspace_folder) {
  FileDialogRequest request;
  request.title = std::move(title);
  request.folder = workspace_folder;
  request.filters = {kSpecFilter};
  return request;
}

}  // namespace

ConcreteDataPage::ConcreteDataPage(concrete::ConcretePage& page, Session& session, Dialogs& dialogs,
                                   QWidget* parent)
    : DataPage(parent), page_(page), session_(session), dialogs_(dialogs) {
  setObjectName("Concrete");

  // The area and strength columns are computed by the page; the grid gets no row buttons and
  // cannot grow rows, so it always shows the page's fixed set of cylinders.
  GridEditor::Options options;
  options.columns = concrete::CylinderGridColumns();
  options.computed_columns = {concrete::kAreaCol, concrete::kStrengthCol};
  options.skipped_column = concrete::kAreaCol;
  options.skipped_span = 2;
  options.row_buttons = false;
  options.append_rows = false;
  editor_ = new GridEditor(
      page_.data().cylinders, std::move(options), [this] { CylinderEdited(); }, this);
  GridView* view = editor_->view();
  view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The row header adds to the width only while it is visible.
  const int row_header =
      view->verticalHeader()->isHidden() ? 0 : view->verticalHeader()->sizeHint().width();
  // Width is every column at kColumnWidth plus both frame edges and the row header; height is the
  // header plus kLastCylinder rows of default height plus both frame edges. With both scroll bars
  // off, the view must be exactly this big to show all cylinders.
  view->setFixedSize(kColumnWidth * concrete::kCylinderCols + 2 * view->frameWidth() + row_header,
                     view->horizontalHeader()->sizeHint().height() +
                         concrete::kLastCylinder * view->verticalHeader()->defaultSectionSize() +
                         2 * view->frameWidth());

  // The page is taller than a small window: it scrolls as a whole.
  auto* content = new QWidget;
  options_button_ = new QPushButton("+", content);
  options_button_->setToolTip("Configure Options");
  options_button_->setFixedWidth(28);
  connect(options_button_, &QPushButton::clicked, this, &ConcreteDataPage::OpenReportOptions);
  // The editor was built with this page as parent; moving it into content puts it inside the
  // scroll area.
  editor_->setParent(content);
  auto* top = new QHBoxLayout;
  top->addWidget(editor_);
  top->addWidget(options_button_, 0, Qt::AlignTop);
  top->addStretch(1);

  auto* boxes = new QGridLayout;
  boxes->addWidget(BuildBox(FieldBox::kTicket, content), 0, 0, Qt::AlignTop);
  boxes->addWidget(BuildBox(FieldBox::kFieldTests, content), 0, 1, Qt::AlignTop);
  boxes->addWidget(BuildBox(FieldBox::kSpecifications, content), 1, 0, Qt::AlignTop);
  boxes->addWidget(BuildBox(FieldBox::kComments, content), 1, 1, Qt::AlignTop);
  boxes->setColumnStretch(2, 1);

  auto* content_layout = new QVBoxLayout(content);
  content_layout->addLayout(top);
  content_layout->addLayout(boxes);
  content_layout->addStretch(1);
  auto* scroll = new QScrollArea(this);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setWidget(content);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);

  // Created once and kept; it edits the same page object, so closing and reopening it keeps its
  // state until showEvent reloads it.
  options_window_ = new ConcreteOptionsWindow(page_, dialogs_, this);
  options_window_->setWindowFlag(Qt::Window);
  // Any apply redraws the grid, since precisions and the multiplier change computed columns; only
  // an apply from a switch also asks for the other views to be redrawn, while OK passes false.
  connect(options_window_, &ConcreteOptionsWindow::applied, this, [this](bool from_switch) {
    editor_->Refresh();
    if (from_switch) emit refreshViewsRequested();
  });
  // The page has already previewed the typed multiplier, so redrawing the grid shows the new
  // strengths before anything is applied.
  connect(options_window_, &ConcreteOptionsWindow::multiplierTyped, editor_, &GridEditor::Refresh);
  // Fills every control from the document before the page is first shown.
  Refresh();
}

QWidget* ConcreteDataPage::BuildBox(FieldBox box, QWidget* parent) {
  auto* group = new QGroupBox(ToQString(concrete::BoxTitle(box)), parent);
  auto* grid = new QGridLayout(group);
  // Ten specified properties fill two columns of five.
  const int per_column = box == FieldBox::kSpecifications ? 5 : kFieldsPerColumn;
  int index = 0;
  for (const concrete::FieldInfo& info : concrete::AllFields()) {
    if (info.box != box) continue;
    // Each field takes two grid columns, a label and its edit. With eight per column, index 7
    // lands at row 7, column 0, and index 8 wraps to row 0, column 2.
    const int row = index % per_column;
    const int col = (index / per_column) * 2;
    ++index;
    // The deviation field is a multi-line memo, not a line edit, so it is kept outside edits_ and
    // stored through the memo conversions.
    if (info.field == Field::kDeviation) {
      deviation_edit_ = new QPlainTextEdit(group);
      deviation_edit_->setObjectName("Deviation");
      // Tab moves to the next field instead of typing a tab into the memo.
      deviation_edit_->setTabChangesFocus(true);
      deviation_edit_->setFixedHeight(70);
      connect(deviation_edit_, &QPlainTextEdit::textChanged, this, [this] {
        // Writes made by ShowFields are not user edits and must not change the data or mark the
        // document.
        if (refreshing_) return;
        page_.data()[Field::kDeviation] = MemoFromQString(deviation_edit_->toPlainText());
        session_.document().MarkModified();
      });
      grid->addWidget(new QLabel(ToQString(info.label), group), row, col, Qt::AlignTop);
      grid->addWidget(deviation_edit_, row, col + 1);
      continue;
    }
    auto* edit = new QLineEdit(group);
    edit->setObjectName(ToQString(info.label));
    edit->setFixedWidth(110);
    // The field is copied into the lambda so that each edit writes its own field after the loop
    // moves on.
    const Field field = info.field;
    connect(edit, &QLineEdit::textChanged, this, [this, field](const QString& text) {
      if (refreshing_) return;
      page_.data()[field] = ToStdString(text);
      session_.document().MarkModified();
    });
    edits_[field] = edit;
    grid->addWidget(new QLabel(ToQString(info.label), group), row, col);
    grid->addWidget(edit, row, col + 1);
  }
  if (box == FieldBox::kSpecifications) {
    auto* load = new QPushButton("Load Spec", group);
    auto* save = new QPushButton("Save Spec", group);
    connect(load, &QPushButton::clicked, this, &ConcreteDataPage::LoadSpecClick);
    connect(save, &QPushButton::clicked, this, &ConcreteDataPage::SaveSpecClick);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(load);
    buttons->addWidget(save);
    // The buttons go on the row below the last field row, spanning both label-edit pairs, so for
    // Specifications they sit at row 5 across columns 0 to 3.
    grid->addLayout(buttons, per_column, 0, 1, 4);
  }
  return group;
}

void ConcreteDataPage::CylinderEdited() {
  // The grid reports the row and the column of the cell the key changed.
  const int row = editor_->CurrentGridRow();
  const int col = editor_->edited_column();
  // Only diameter and maximum load feed the row's calculated values, so other columns leave the
  // row as it is.
  if (col == concrete::kDiameterCol || col == concrete::kMaxLoadCol) page_.RecalculateRow(row);
  if (col == concrete::kAgeCol) {
    // A changed age recalculates the test date from the document's headings; a returned message is
    // shown to the user, and the edit still counts as a change.
    if (const auto message = page_.CalculateTestDate(row, session_.document().headings())) {
      dialogs_.ShowMessage(*message);
    }
  }
  session_.document().MarkModified();
}

void ConcreteDataPage::ShowFields() {
  refreshing_ = true;
  // Comparing first leaves an edit that already holds the text untouched, so its cursor and
  // selection stay where they are.
  for (auto& [field, edit] : edits_) {
    const QString text = ToQString(page_.data()[field]);
    if (edit->text() != text) edit->setText(text);
  }
  const QString deviation = MemoToQString(page_.data()[Field::kDeviation]);
  if (deviation_edit_->toPlainText() != deviation) deviation_edit_->setPlainText(deviation);
  refreshing_ = false;
}

// The grid first, then the boxes, both from the document's current data.
void ConcreteDataPage::Refresh() {
  editor_->Refresh();
  ShowFields();
}

// The options window is a separate top-level window, so it must be closed with the page.
void ConcreteDataPage::CloseWindows() {
  options_window_->close();
}

void ConcreteDataPage::OpenReportOptions() {
  // Raising brings an already open options window to the front instead of opening a second one.
  options_window_->show();
  options_window_->raise();
}

void ConcreteDataPage::SaveSpecClick() {
  const auto chosen =
      dialogs_.ChooseSaveFile(SpecFileRequest("Save Spec", session_.paths().workspace_folder));
  // A cancelled chooser does nothing.
  if (!chosen) return;
  // Saving a spec writes a file but leaves the test itself unchanged, so the document is not
  // marked modified.
  const Status saved = page_.SaveSpec(chosen->path);
  if (!saved.ok()) dialogs_.ShowError(saved.error().message);
}

void ConcreteDataPage::LoadSpecClick() {
  const auto chosen =
      dialogs_.ChooseOpenFile(SpecFileRequest("Load Spec", session_.paths().workspace_folder));
  if (!chosen) return;
  const Status loaded = page_.LoadSpec(chosen->path);
  // A file that cannot be read changes nothing, so the test is not marked.
  if (!loaded.ok()) {
    dialogs_.ShowError(loaded.error().message);
    return;
  }
  // Loading replaces field values, so the edits are shown again before the document is marked
  // modified; the grid is not redrawn, since only fields change.
  ShowFields();
  session_.document().MarkModified();
}

}  // namespace qx::ui
