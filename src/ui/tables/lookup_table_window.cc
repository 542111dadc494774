/*
 * Lets the user edit one lookup table file in a dialog, where the table's rows live in a
 * `tables::LookupTableEditor` shown through a two-column numeric `GridEditor` bound to that
 * editor's grid. `Load` picks the file path, reads its bytes when the file exists, opens the
 * editor model and refreshes the grid. `Edit` runs `Load` and then the modal loop, and the session
 * overload also makes the session read the table again. Clear All and Import change the model and
 * then refresh the grid. OK turns the rows into file bytes and writes them to the path `Load` kept
 * in `path_`, so `Load` must run before OK.
 */
#include "ui/tables/lookup_table_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/base/safe_save.h"
#include "core/workspace/file_io.h"
#include "core/workspace/workspace_paths.h"
#include "session/session.h"
#include "ui/dialogs.h"
#include "ui/grid/grid_editor.h"
#include "ui/grid/grid_table_model.h"
#include "ui/grid/grid_view.h"
#include "ui/qt_text.h"

namespace qx::ui {
namespace {

// Each of the two columns takes half the grid's width less 20 pixels.
constexpr int kColumnMargin = 20;

}  // namespace

LookupTableWindow::LookupTableWindow(Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs) {
  setObjectName("LookupTableEditor");
  setWindowTitle("Lookup Table");
  title_label_ = new QLabel(this);

  GridEditor::Options options;
  options.columns = GridColumns::AllNumeric(2);
  // For a 300-pixel-wide grid, each column gets 130 pixels.
  options.column_fit = GridView::ColumnFit{true, 0, kColumnMargin};
  // The grid editor works directly on the editor model's grid, which is why each model change
  // below is followed by `Refresh`.
  grid_editor_ = new GridEditor(
      editor_.grid(), std::move(options), [] {}, this);

  clear_all_button_ = new QPushButton("Clear All", this);
  import_button_ = new QPushButton("Import", this);
  connect(clear_all_button_, &QPushButton::clicked, this, &LookupTableWindow::ClearAllClick);
  connect(import_button_, &QPushButton::clicked, this, &LookupTableWindow::ImportClick);
  grid_editor_->button_row()->addWidget(clear_all_button_);
  grid_editor_->button_row()->addWidget(import_button_);

  ok_button_ = new QPushButton("OK", this);
  cancel_button_ = new QPushButton("Cancel", this);
  ok_button_->setDefault(true);
  connect(ok_button_, &QPushButton::clicked, this, &LookupTableWindow::OkClick);
  connect(cancel_button_, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok_button_);
  buttons->addWidget(cancel_button_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title_label_);
  layout->addWidget(grid_editor_, 1);
  layout->addLayout(buttons);
  resize(360, 480);
}

void LookupTableWindow::Load(const std::filesystem::path& configs_folder,
                             std::string_view file_name, std::string_view title) {
  const auto found = FindWorkspaceFile(Utf8FromPath(configs_folder), file_name);
  // When no file is found, the path still names `file_name` inside `configs_folder`, so OK creates
  // the file there.
  path_ = found ? PathFromUtf8(*found) : configs_folder / PathFromUtf8(std::string(file_name));
  std::optional<std::string> bytes;
  // A file that is found but cannot be read reaches the editor the same way as a missing one:
  // `bytes` stays empty.
  if (found) {
    if (auto read = ReadFileBytes(path_)) bytes = std::move(read).value();
  }
  editor_.Open(file_name, title, bytes);
  // The label shows the editor's own title rather than the `title` argument.
  title_label_->setText(ToQString(editor_.title()));
  grid_editor_->Refresh();
}

bool LookupTableWindow::Edit(const std::filesystem::path& configs_folder,
                             std::string_view file_name, std::string_view title) {
  Load(configs_folder, file_name, title);
  return exec() == QDialog::Accepted;
}

bool LookupTableWindow::Edit(Session& session, std::string_view file_name, std::string_view title) {
  // The session reads the table again only after OK, so Cancel leaves its kept copy unchanged.
  if (!Edit(PathFromUtf8(session.paths().ConfigsFolder()), file_name, title)) return false;
  session.ReloadLookupTable(file_name);
  return true;
}

void LookupTableWindow::ClearAllClick() {
  editor_.ClearAll();
  grid_editor_->Refresh();
}

void LookupTableWindow::ImportClick() {
  const auto bytes =
      ReadFileBytes(std::filesystem::current_path() / std::string(tables::kImportFileName));
  if (!bytes) {
    dialogs_.ShowMessage(std::string(tables::kImportMissingMessage));
    return;
  }
  editor_.Import(bytes.value());
  grid_editor_->Refresh();
}

void LookupTableWindow::OkClick() {
  const auto table = editor_.TableBytes();
  if (!table) {
    dialogs_.ShowMessage(table.error().message);
    if (const auto row = editor_.FirstBadRow()) {
      GridView* view = grid_editor_->view();
      // `FirstBadRow` counts rows of the editor, so `ModelRow` maps it to the grid model's row
      // before the index in column 0 is formed.
      view->setCurrentIndex(view->model()->index(grid_editor_->model()->ModelRow(*row), 0));
      view->setFocus();
    }
    return;
  }
  // The save happens only once every row converts, and a failed save shows the error and keeps the
  // dialog open.
  const Status saved = SaveFileSafely(path_, table.value());
  if (!saved) {
    dialogs_.ShowError(saved.error().message);
    return;
  }
  // Accepting only after the write means `Edit` returns true only when the file was saved.
  accept();
}

}  // namespace qx::ui
