/*
 * Runs the search window: criteria boxes and a kinds list on top, and a table of found files below
 * that a worker thread rebuilds. Rebuild checks the criteria and starts a QThread that calls
 * search::Rebuild, and that thread posts progress and the final result back through queued calls.
 * A generation counter, bumped by CancelRebuild, makes the window drop posts from any older run.
 * Settings are read and applied in the constructor and stored on each hide, with font size, row
 * height, column widths and kinds list height carried together as search::ListMetrics. Open and
 * delete act on listed_folder_, the folder of the last delivered rows.
 */
#include "ui/search/search_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "core/base/date.h"
#include "search/listed_file_delete.h"
#include "search/search_sort.h"
#include "ui/dialogs.h"
#include "ui/qt_text.h"
#include "ui/search/search_list_model.h"

namespace qx::ui {
namespace {

constexpr int kStartKindsListHeight = 150;
constexpr int kStartWidth = 860;
constexpr int kStartHeight = 560;
// A folder of unreadable files would fill the screen: the message names the
// first few and counts the rest.
constexpr std::size_t kMessageErrorLines = 20;

// Passes the view's explicit length, so the text needs no terminating NUL.
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Joins at most kMessageErrorLines messages with newlines; 23 errors, for example, give the first
// 20 lines plus "... and 3 more".
std::string ErrorsMessage(const std::vector<Error>& errors) {
  std::string text;
  for (std::size_t i = 0; i < errors.size() && i < kMessageErrorLines; ++i)
    text += (i ? "\n" : "") + errors[i].message;
  if (errors.size() > kMessageErrorLines) {
    text += "\n... and " + std::to_string(errors.size() - kMessageErrorLines) + " more";
  }
  return text;
}

// The same file, also through another spelling of its path.
bool SameFile(const std::string& a, const std::string& b) {
  // An empty path is never the same file, so "" from current_file never blocks an open.
  if (a.empty() || b.empty()) return false;
  std::error_code error;
  const bool same = std::filesystem::equivalent(a, b, error);
  // When equivalent fails, for example for a path that does not exist, the exact spellings are
  // compared instead.
  return error ? a == b : same;
}

}  // namespace

SearchWindow::SearchWindow(Dialogs& dialogs, SearchWindowHooks hooks, std::string settings_file,
                           std::string default_folder, QWidget* parent)
    : QWidget(parent, Qt::Window),
      dialogs_(dialogs),
      hooks_(std::move(hooks)),
      settings_file_(std::move(settings_file)) {
  setObjectName(QStringLiteral("SearchWindow"));
  setWindowTitle(QStringLiteral("Quarnix Search"));
  // Must come before ApplySettings, which writes into the widgets and the column menu built here.
  BuildControls();
  // Room for all eight columns at their starting width until the settings
  // say otherwise.
  resize(kStartWidth, kStartHeight);
  // Seeded before the read, which gets settings_ as its starting values, so the default folder
  // stands when the file names none.
  settings_.search_path = std::move(default_folder);
  settings_ = search::ReadSearchWindowSettings(IniFile::LoadOrEmpty(settings_file_), settings_);
  ApplySettings();
}

SearchWindow::~SearchWindow() {
  // The base class still hides the window and moves the focus; the controls
  // must not call back into the part already gone.
  for (QObject* child : findChildren<QObject*>())
    disconnect(child, nullptr, this, nullptr);
  // Raises the cancel flag so the running search can stop early.
  CancelRebuild();
  // Each worker's lambda holds this and posts to it, so every thread still alive is waited for;
  // entries whose thread already finished and deleted itself are null.
  for (const QPointer<QThread>& thread : threads_) {
    if (thread) thread->wait();
  }
}

void SearchWindow::BuildControls() {
  look_in_ = new QLineEdit(this);
  look_in_->setObjectName(QStringLiteral("LookIn"));
  browse_ = new QPushButton(QStringLiteral("Browse"), this);
  file_types_ = new QCheckBox(QStringLiteral("File Types"), this);
  kinds_ = new QListWidget(this);
  kinds_->setObjectName(QStringLiteral("KindList"));
  // One checkable item per search kind, in kSearchKinds order; the row index is the kind number
  // used by settings_.kinds and criteria.kinds.
  for (const search::SearchKind& kind : search::kSearchKinds) {
    auto* item = new QListWidgetItem(Text(kind.name), kinds_);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  kinds_->setFixedHeight(kStartKindsListHeight);
  job_number_ = new QLineEdit(this);
  job_number_->setObjectName(QStringLiteral("JobNumber"));
  file_date_ = new QLineEdit(this);
  file_date_->setObjectName(QStringLiteral("FileDate"));
  pick_date_ = new QPushButton(QStringLiteral(".."), this);
  pick_date_->setObjectName(QStringLiteral("PickDate"));
  pick_date_->setFixedWidth(28);
  refresh_ = new QPushButton(QStringLiteral("Refresh"), this);
  close_ = new QPushButton(QStringLiteral("Close"), this);
  stay_on_top_ = new QCheckBox(QStringLiteral("Stay on Top"), this);
  smaller_ = new QToolButton(this);
  smaller_->setText(QStringLiteral("<"));
  smaller_->setToolTip(QStringLiteral("Font Size"));
  larger_ = new QToolButton(this);
  larger_->setText(QStringLiteral(">"));
  larger_->setToolTip(QStringLiteral("Font Size"));
  progress_ = new QProgressBar(this);
  progress_->setVisible(false);

  model_ = new SearchListModel(this);
  list_ = new QTableView(this);
  list_->setObjectName(QStringLiteral("SearchList"));
  list_->setModel(model_);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->verticalHeader()->hide();
  // One line per file, at the row height the font steps set.
  list_->setWordWrap(false);
  list_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  list_->horizontalHeader()->setSectionsClickable(true);
  list_->horizontalHeader()->setHighlightSections(false);
  list_->horizontalHeader()->setStretchLastSection(false);
  list_->setToolTip(QStringLiteral("Double click or press Enter to open a file."));
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  // eventFilter turns Enter and Delete on the list into open and delete.
  list_->installEventFilter(this);

  column_menu_ = new QMenu(this);
  // ApplyMetrics ticks these actions by their position in actions(), so the menu must hold just
  // these, one per column in column order.
  for (int column = 0; column < search::kColumnCount; ++column) {
    QAction* action = column_menu_->addAction(Text(search::kColumnTitles[column]));
    action->setCheckable(true);
    action->setChecked(true);
    connect(action, &QAction::triggered, this, [this, column] { ToggleColumn(column); });
  }

  auto* criteria = new QGridLayout;
  criteria->addWidget(new QLabel(QStringLiteral("Look In"), this), 0, 0);
  criteria->addWidget(look_in_, 0, 1, 1, 2);
  criteria->addWidget(browse_, 0, 3);
  criteria->addWidget(new QLabel(QStringLiteral("Job Number"), this), 1, 0);
  criteria->addWidget(job_number_, 1, 1);
  criteria->addWidget(new QLabel(QStringLiteral("Min. File Date"), this), 2, 0);
  criteria->addWidget(file_date_, 2, 1);
  criteria->addWidget(pick_date_, 2, 2);
  auto* kinds_column = new QVBoxLayout;
  kinds_column->addWidget(file_types_);
  kinds_column->addWidget(kinds_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(refresh_);
  buttons->addWidget(close_);
  buttons->addWidget(stay_on_top_);
  buttons->addWidget(smaller_);
  buttons->addWidget(larger_);
  buttons->addStretch(1);
  buttons->addWidget(progress_);
  auto* top = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addLayout(criteria);
  left->addLayout(buttons);
  left->addStretch(1);
  top->addLayout(left, 1);
  top->addLayout(kinds_column);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(list_, 1);

  // Enter rebuilds at once; leaving the box rebuilds only when the text differs from
  // look_in_at_focus_.
  connect(look_in_, &QLineEdit::returnPressed, this, &SearchWindow::Rebuild);
  connect(look_in_, &QLineEdit::editingFinished, this, &SearchWindow::LookInEdited);
  connect(browse_, &QPushButton::clicked, this, &SearchWindow::BrowseClicked);
  connect(file_types_, &QCheckBox::clicked, this, &SearchWindow::FileTypesClicked);
  connect(kinds_, &QListWidget::itemChanged, this, &SearchWindow::KindItemChanged);
  connect(job_number_, &QLineEdit::returnPressed, this, &SearchWindow::Rebuild);
  connect(pick_date_, &QPushButton::clicked, this, &SearchWindow::PickDateClicked);
  connect(refresh_, &QPushButton::clicked, this, &SearchWindow::Rebuild);
  // Close cancels first, then hides; hideEvent then stores the settings.
  connect(close_, &QPushButton::clicked, this, [this] {
    CancelRebuild();
    hide();
  });
  // Changing window flags hides a shown window, so it is shown again only if it was showing.
  connect(stay_on_top_, &QCheckBox::toggled, this, [this](bool on) {
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (visible) show();
  });
  connect(smaller_, &QToolButton::clicked, this, &SearchWindow::FontSmaller);
  connect(larger_, &QToolButton::clicked, this, &SearchWindow::FontLarger);
  connect(list_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          &SearchWindow::SortByColumn);
  connect(list_, &QTableView::doubleClicked, this,
          [this](const QModelIndex& index) { OpenRow(index.row()); });
  connect(list_, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
    column_menu_->popup(list_->viewport()->mapToGlobal(point));
  });
}

void SearchWindow::ApplySettings() {
  // Only positive stored sizes are applied; otherwise the constructor's start size stays, and the
  // window is moved only when a width was stored.
  if (settings_.width > 0 && settings_.height > 0) resize(settings_.width, settings_.height);
  if (settings_.width > 0) move(settings_.left, settings_.top);
  look_in_->setText(Text(settings_.search_path));
  // Kept equal to the box so LookInEdited starts no rebuild for the loaded text.
  look_in_at_focus_ = settings_.search_path;
  job_number_->setText(Text(settings_.job_number));
  file_date_->setText(Text(settings_.file_date));
  // updating_kinds_ silences KindItemChanged, so ticking the loaded kinds starts no rebuild or
  // removal per item.
  updating_kinds_ = true;
  for (int kind = 0; kind < search::kSearchKindCount; ++kind)
    kinds_->item(kind)->setCheckState(settings_.kinds[kind] ? Qt::Checked : Qt::Unchecked);
  updating_kinds_ = false;
  // The stored widths belong to the stored font size; the row height and
  // the kinds list follow the font as its steps would have moved them.
  const int font =
      std::clamp(settings_.font_size, search::kSmallestListFont, search::kLargestListFont);
  search::ListMetrics metrics;
  metrics.font_size = font;
  // For font 10: row height is the font metric height plus 4 plus 2, and the kinds list is 150 ×
  // 1.08² ≈ 175; at font 8 it stays 150.
  metrics.row_height = list_->fontMetrics().height() + 4 + (font - 8);
  metrics.column_widths = settings_.column_widths;
  metrics.kinds_list_height =
      static_cast<int>(std::lround(kStartKindsListHeight * std::pow(1.08, font - 8)));
  ApplyMetrics(metrics);
}

void SearchWindow::StoreSettings() {
  settings_.width = width();
  settings_.height = height();
  settings_.left = x();
  settings_.top = y();
  settings_.search_path = look_in_->text().toStdString();
  settings_.font_size = font_size_;
  settings_.job_number = job_number_->text().toStdString();
  settings_.file_date = file_date_->text().toStdString();
  for (int kind = 0; kind < search::kSearchKindCount; ++kind)
    settings_.kinds[kind] = kinds_->item(kind)->checkState() == Qt::Checked;
  settings_.column_widths = CurrentMetrics().column_widths;
  // With no settings file the values stay only in settings_; a failed write is reported and
  // nothing else changes.
  if (settings_file_.empty()) return;
  const Status saved =
      search::SaveSearchWindowSettings(settings_file_, settings_, model_->sort_state());
  if (!saved) dialogs_.ShowError(saved.error().message);
}

search::ListMetrics SearchWindow::CurrentMetrics() const {
  search::ListMetrics metrics;
  metrics.font_size = font_size_;
  // The row height is read back from the header's default section size, where ApplyMetrics puts
  // it.
  metrics.row_height = list_->verticalHeader()->defaultSectionSize();
  for (int column = 0; column < search::kColumnCount; ++column) {
    metrics.column_widths[column] =
        list_->isColumnHidden(column) ? search::kHiddenColumnWidth : list_->columnWidth(column);
  }
  metrics.kinds_list_height = kinds_->height();
  return metrics;
}

void SearchWindow::ApplyMetrics(const search::ListMetrics& metrics) {
  font_size_ = metrics.font_size;
  QFont font = list_->font();
  font.setPointSize(metrics.font_size);
  list_->setFont(font);
  // Lets row heights down to 1 pixel be applied.
  list_->verticalHeader()->setMinimumSectionSize(1);
  list_->verticalHeader()->setDefaultSectionSize(metrics.row_height);
  for (int column = 0; column < search::kColumnCount; ++column) {
    const int width = metrics.column_widths[column];
    // A negative width marks a hidden column here and in ToggleColumn.
    const bool hidden = width < 0;
    list_->setColumnHidden(column, hidden);
    if (!hidden) list_->setColumnWidth(column, width);
    column_menu_->actions()[column]->setChecked(!hidden);
  }
  kinds_->setFixedHeight(metrics.kinds_list_height);
}

void SearchWindow::FontLarger() {
  // The step functions take the current metrics and return the next set, which is applied whole.
  ApplyMetrics(search::LargerListFont(CurrentMetrics()));
}

void SearchWindow::FontSmaller() {
  ApplyMetrics(search::SmallerListFont(CurrentMetrics()));
}

void SearchWindow::ToggleColumn(int column) {
  if (column < 0 || column >= search::kColumnCount) return;
  search::ListMetrics metrics = CurrentMetrics();
  int& width = metrics.column_widths[column];
  // A hidden column comes back at kDefaultColumnWidth, not at its old width; a shown one is
  // hidden.
  width = width < 0 ? search::kDefaultColumnWidth : search::kHiddenColumnWidth;
  ApplyMetrics(metrics);
}

void SearchWindow::SortByColumn(int column) {
  // The next state comes from the previous one and the clicked column; the model re-sorts and
  // repaints the header.
  model_->Sort(search::NextSortState(model_->sort_state(), column));
}

std::optional<search::SearchCriteria> SearchWindow::Criteria() {
  search::SearchCriteria criteria;
  criteria.folder = look_in_->text().toStdString();
  criteria.job_prefix = job_number_->text().toStdString();
  // A job prefix or date that fails its check is reported, and no criteria are returned, so
  // Rebuild starts no worker.
  if (const Status prefix = search::CheckJobPrefix(criteria.job_prefix); !prefix) {
    dialogs_.ShowError(prefix.error().message);
    return std::nullopt;
  }
  const Result<std::optional<Date>> since =
      search::ParseSinceDate(file_date_->text().toStdString());
  if (!since) {
    dialogs_.ShowError(since.error().message);
    return std::nullopt;
  }
  criteria.since = *since;
  for (int kind = 0; kind < search::kSearchKindCount; ++kind)
    criteria.kinds[kind] = kinds_->item(kind)->checkState() == Qt::Checked;
  return criteria;
}

void SearchWindow::CancelRebuild() {
  // The worker holds its own copy of the shared flag; resetting cancel_ drops only the window's
  // reference.
  if (cancel_) cancel_->store(true);
  cancel_.reset();
  ++generation_;  // whatever a cancelled rebuild still delivers is dropped
  busy_ = false;
  progress_->setVisible(false);
  // The busy cursor is restored only when one is set, so repeated cancels do not pop the cursor
  // stack.
  if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void SearchWindow::Rebuild() {
  CancelRebuild();
  // A refused criterion leaves no list that would not match the boxes.
  model_->SetRows({});
  const std::optional<search::SearchCriteria> criteria = Criteria();
  if (!criteria) {
    // Emitted on refusal too, so WaitForRebuild returns.
    emit RebuildFinished();
    return;
  }
  busy_ = true;
  QApplication::setOverrideCursor(Qt::BusyCursor);
  // A 0..0 range shows a busy bar until the first progress post sets a real range.
  progress_->setRange(0, 0);
  progress_->setVisible(true);
  auto cancel = std::make_shared<std::atomic<bool>>(false);
  cancel_ = cancel;
  // Each post carries this run's number; ShowProgress and FinishRebuild drop any whose number no
  // longer equals generation_.
  const int generation = generation_;
  // The worker posts to the window only; the window waits for its workers
  // before it goes away.
  QThread* thread = QThread::create([this, criteria = *criteria, cancel, generation] {
    search::RebuildResult result =
        search::Rebuild(criteria, cancel.get(), [&](int done, int total) {
          QMetaObject::invokeMethod(
              this, [this, generation, done, total] { ShowProgress(generation, done, total); },
              Qt::QueuedConnection);
        });
    // The result is moved into the queued call, and FinishRebuild runs on the window's thread.
    QMetaObject::invokeMethod(
        this,
        [this, generation, result = std::move(result), folder = criteria.folder]() mutable {
          FinishRebuild(generation, std::move(result), folder);
        },
        Qt::QueuedConnection);
  });
  // Each thread deletes itself when it finishes; its QPointer then turns null, and null entries
  // are pruned before a new thread is added.
  connect(thread, &QThread::finished, thread, &QObject::deleteLater);
  std::erase_if(threads_, [](const QPointer<QThread>& old) { return old.isNull(); });
  threads_.push_back(thread);
  thread->start();
}

void SearchWindow::ShowProgress(int generation, int done, int total) {
  if (generation != generation_) return;
  progress_->setRange(0, total);
  progress_->setValue(done);
}

void SearchWindow::FinishRebuild(int generation, search::RebuildResult result,
                                 const std::string& folder) {
  // A stale or cancelled result changes nothing, not even busy_, which the cancel already cleared.
  if (generation != generation_ || result.cancelled) return;
  // Taken from the run's criteria, not the box, so later edits to Look In do not redirect open or
  // delete.
  listed_folder_ = folder;
  cancel_.reset();
  busy_ = false;
  progress_->setVisible(false);
  if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  model_->SetRows(std::move(result.rows));
  emit RebuildFinished();
  // Errors are reported only after the rows are set and RebuildFinished has gone out.
  if (!result.errors.empty()) dialogs_.ShowError(ErrorsMessage(result.errors));
}

// Spins a local event loop so the worker's queued posts can arrive; it quits on RebuildFinished or
// after timeout_ms and returns whether the rebuild is over. With no rebuild running it returns
// true at once.
bool SearchWindow::WaitForRebuild(int timeout_ms) {
  if (!busy_) return true;
  QEventLoop loop;
  QTimer::singleShot(timeout_ms, &loop, &QEventLoop::quit);
  connect(this, &SearchWindow::RebuildFinished, &loop, &QEventLoop::quit);
  loop.exec();
  return !busy_;
}

void SearchWindow::SetKindTicked(int kind, bool ticked) {
  // setCheckState emits itemChanged, so this goes through KindItemChanged just like a click.
  kinds_->item(kind)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void SearchWindow::KindItemChanged(QListWidgetItem* item) {
  if (updating_kinds_) return;
  const int kind = kinds_->row(item);
  // Ticking needs new files, so it rebuilds; unticking only drops that kind's rows, unless a
  // rebuild is running with criteria that still include the kind, which is then restarted.
  if (item->checkState() == Qt::Checked || busy_) {
    Rebuild();
  } else {
    model_->RemoveKind(kind);
  }
}

void SearchWindow::FileTypesClicked(bool checked) {
  // All kinds change under updating_kinds_, followed by one rebuild instead of one per item.
  updating_kinds_ = true;
  for (int kind = 0; kind < search::kSearchKindCount; ++kind)
    kinds_->item(kind)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
  updating_kinds_ = false;
  Rebuild();
}

void SearchWindow::BrowseClicked() {
  const std::string start = look_in_->text().toStdString();
  std::optional<std::string> chosen;
  // The hook replaces the desktop dialog when set; the dialog's empty result means Cancel.
  if (hooks_.choose_folder) {
    chosen = hooks_.choose_folder(start);
  } else {
    const QString folder = QFileDialog::getExistingDirectory(this, QString(), Text(start));
    if (!folder.isEmpty()) chosen = folder.toStdString();
  }
  if (!chosen) return;
  std::string folder = *chosen;
  // A trailing slash is added, "/data/tests" becoming "/data/tests/", before comparing with the
  // box, so picking the shown folder again does nothing.
  if (folder.empty() || folder.back() != '/') folder += '/';
  if (folder == start) return;
  look_in_->setText(Text(folder));
  // Updated so LookInEdited sees no change for this text.
  look_in_at_focus_ = folder;
  Rebuild();
}

void SearchWindow::LookInEdited() {
  const std::string text = look_in_->text().toStdString();
  // Rebuilds only when the text changed since it was last taken.
  if (text == look_in_at_focus_) return;
  look_in_at_focus_ = text;
  Rebuild();
}

void SearchWindow::PickDateClicked() {
  const std::optional<Date> typed = ParseDate(file_date_->text().toStdString());
  // The picker starts at the typed date when it parses, otherwise today; a picked date is written
  // back in display form and starts a rebuild.
  const std::optional<Date> picked = dialogs_.PickDate(typed ? *typed : Today());
  if (!picked) return;
  file_date_->setText(Text(FormatDisplayDate(*picked)));
  Rebuild();
}

int SearchWindow::CurrentRow() const {
  const QModelIndex index = list_->currentIndex();
  // -1 means no current row; OpenRow and DeleteRow return whenever search::RowNamesFile rejects
  // the row they get.
  return index.isValid() ? index.row() : -1;
}

void SearchWindow::OpenRow(int row) {
  // Refused while a rebuild runs.
  if (busy_ || !search::RowNamesFile(model_->rows(), row)) return;
  // The path joins listed_folder_ with the row's file name.
  const std::string path =
      search::FilePath(listed_folder_, model_->rows()[row].FileName()).string();
  // The test already open in the main window stays as it is; after File >
  // New there the same file opens again.
  if (hooks_.current_file && SameFile(hooks_.current_file(), path)) return;
  if (hooks_.open_file) hooks_.open_file(path);
  // Focus returns to the list after the hook.
  list_->setFocus();
}

void SearchWindow::DeleteRow(int row) {
  if (busy_ || !search::RowNamesFile(model_->rows(), row)) return;
  const std::string name = model_->rows()[row].FileName();
  // A No answer leaves the file and the list unchanged.
  if (!dialogs_.AskYesNo("Are you sure you want to delete this file? " + name)) return;
  const Status deleted = search::DeleteListedFile(listed_folder_, model_->rows(), row);
  if (!deleted) {
    dialogs_.ShowError(deleted.error().message);
    return;
  }
  // Only a successful delete drops the row, and only that row, so the others keep their order.
  model_->RemoveRow(row);
  list_->setFocus();
}

bool SearchWindow::eventFilter(QObject* watched, QEvent* event) {
  // Enter, Return and Delete on the list are consumed here; all other keys and objects go to the
  // base filter.
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      OpenRow(CurrentRow());
      return true;
    }
    if (key->key() == Qt::Key_Delete) {
      DeleteRow(CurrentRow());
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void SearchWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Each show starts a fresh rebuild, so the list matches the folder as it is when the window
  // opens.
  Rebuild();
}

void SearchWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // Hiding cancels any rebuild, then saves the settings.
  CancelRebuild();
  StoreSettings();
}

}  // namespace qx::ui
