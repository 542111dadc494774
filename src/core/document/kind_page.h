// One test kind's part of the document: the grids and fields of its data
// page, and its data file reader and writer. Each kind provides one; the
// document holds all nine, as the main window holds all nine data pages.
// What a page needs from the workspace (settings, configuration, files) it
// gets from the one KindContext it is made with.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/date.h"
#include "core/base/grid.h"
#include "core/base/result.h"
#include "core/document/kind_context.h"
#include "core/document/test_kind.h"
#include "core/headings/heading_slots.h"

namespace qx {

class Document;
class ReportRun;
struct ReportInputs;
class TextFileReader;

// A named grid or field of a data page, as `quarnix-cli show` lists it.
struct NamedGrid {
  std::string name;
  const Grid* grid;
};
struct NamedField {
  std::string name;
  std::string text;
};

// What a kind's reader gets besides the document.
struct OpenedFile {
  std::string path;
  std::string_view bytes;             // the whole file
  TextFileReader* text = nullptr;     // text data files: positioned after the headings section
  std::optional<Date> last_modified;  // the file's modification date
};

// What a kind's writer produces: the file's bytes, and the values that will
// not come back as typed (a cell that is not a number, a text cut to its
// field), so that the save can say so.
struct WrittenFile {
  std::string bytes;
  std::vector<std::string> warnings;
};

class KindPage {
 public:
  // The context must outlive the page.
  explicit KindPage(const KindContext& context) : context_(context) {}
  virtual ~KindPage() = default;
  KindPage(const KindPage&) = delete;
  KindPage& operator=(const KindPage&) = delete;

  virtual TestKind Kind() const = 0;

  // Empties the page's grids and fields and puts back its defaults.
  virtual void Reset() = 0;
  // The headings a new document of this kind starts with (File > New).
  virtual void SetNewDocumentHeadings(HeadingTexts& /*headings*/) const {}
  // The kind's own steps when it becomes the current kind.
  virtual void OnSelected(Document& /*document*/) {}

  // Settings the page keeps for the whole workspace rather than for one test
  // (the Proctor precisions, the concrete options): the workspace load has
  // read them, and the page takes them from the context or its files.
  virtual void OnWorkspaceLoaded() {}
  // The page's current values of those settings, copied into
  // `configuration`: the next workspace load keeps them where its file is
  // silent, and the program end writes them.
  virtual void KeepSettings(WorkspaceConfiguration& /*configuration*/) const {}
  // What the page's part of the last workspace load has to tell the user (a
  // picture that cannot be opened); shown with the load's other messages.
  virtual std::vector<std::string> LoadMessages() const { return {}; }

  // Runs the calculations the data page offers as buttons ("Compute"), so
  // that a run without windows shows every result.
  virtual void ComputeResults() {}

  virtual std::vector<NamedGrid> Grids() const { return {}; }
  virtual std::vector<NamedField> Fields() const { return {}; }

  // Data files. A kind whose format has not been built yet reads and writes
  // nothing.
  virtual bool HasFileFormat() const { return false; }
  virtual Status Read(const OpenedFile& /*file*/, Document& /*document*/) { return Status::Ok(); }
  virtual Result<WrittenFile> Write(const Document& /*document*/) const {
    return Error{"Saving " + std::string(InfoOf(Kind()).name) + " tests is not available yet."};
  }

  // Steps after the data file has been written (defaults files kept beside
  // it); they cannot undo the save, so their failures come back as warnings.
  virtual std::vector<std::string> AfterSave() const { return {}; }

  // Whether the kind's data file stores heading `slot` as a date (a packed
  // date), so that the field reads as a date whatever its label says.
  virtual bool StoresDateInSlot(int /*slot*/) const { return false; }

  // The kind's report body, drawn between the page head and the page foot.
  virtual void PrintReportBody(ReportRun& /*run*/) const {}
  // What the kind's own options change in the page frame of its reports (the
  // concrete options place the head's fields and give the disclaimer).
  virtual void AdjustReportInputs(ReportInputs& /*inputs*/) const {}

 protected:
  const KindContext& context() const { return context_; }

 private:
  const KindContext& context_;
};

}  // namespace qx
