// The one test open in the main window: its kind, file name, heading fields
// and the data pages of all nine kinds, with the commands New, Open and Save
// on it. Everything here runs without a window; the window binds to it.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/result.h"
#include "core/document/kind_page.h"
#include "core/document/test_kind.h"
#include "core/headings/heading_labels.h"
#include "core/headings/heading_slots.h"

namespace qx {

// Switches of the report's page frame that follow the document.
struct PageFrameFlags {
  bool page_numbers_off = false;
  bool no_disclaimer = false;
  bool no_signature_line = false;
  bool own_page_foot = false;  // Concrete and Log draw their own foot
  bool remarks_rule_off = false;
};

struct OpenOutcome {
  enum class Result {
    kOpened,        // a data file of a kind, now the current kind
    kHeadingsOnly,  // a file of no kind: its headings were taken
    kFailed,        // nothing could be read; the document is empty
  };
  Result result = Result::kFailed;
  std::string message;  // for kFailed, or a read error after part of a file
};

struct SaveOutcome {
  bool written = false;               // false: no current kind, nothing written
  std::vector<std::string> warnings;  // values that will not come back as typed
};

// Where a name chosen in the save dialog leads.
struct SaveTarget {
  enum class Kind { kDataFile, kPdf, kHtml };
  Kind kind = Kind::kDataFile;
  std::filesystem::path path;
};

class Document {
 public:
  // Reads a file of the workspace's configs folder (heading files); nullopt
  // when it does not exist. Bytes are Windows-1252.
  using ConfigReader = std::function<std::optional<std::string>(std::string_view file_name)>;

  explicit Document(std::vector<std::unique_ptr<KindPage>> pages);

  std::optional<TestKind> kind() const { return kind_; }
  const std::string& file_name() const { return file_name_; }
  std::string report_title() const;
  const std::string& font_file() const { return font_file_; }
  const std::string& title() const { return title_; }
  // The file name without its folder ("" for an unsaved test).
  std::string BareFileName() const;
  // What a printed or exported report is titled: the file name without its
  // folder, or the report title for an unsaved test.
  std::string PrintTitle() const;

  HeadingTexts& headings() { return headings_; }
  const HeadingTexts& headings() const { return headings_; }
  HeadingLabels& labels() { return labels_; }
  const HeadingLabels& labels() const { return labels_; }
  PageFrameFlags& frame_flags() { return frame_flags_; }
  const PageFrameFlags& frame_flags() const { return frame_flags_; }

  // A kind's page. Whoever needs the kind's own page type (its window page)
  // gets it once, with a checked cast, where that window page is made.
  // Whether heading `slot` of the current kind holds a date: its label is
  // starred, or the kind's file stores it as a date.
  bool IsDateField(int slot) const;
  // Rewrites a date field's text as the date it reads as (NormalizeDate);
  // other fields, and text that is no date, stay as typed. True when the
  // text changed.
  bool NormalizeDateField(int slot);

  KindPage& page(TestKind kind);
  const KindPage& page(TestKind kind) const;

  // The signature picture chosen for the report; emptied by New.
  const std::string& current_signature() const { return current_signature_; }
  void set_current_signature(std::string name) { current_signature_ = std::move(name); }

  // Unsaved changes: set by every edit, cleared by New, Open and a
  // successful Save.
  bool modified() const { return modified_; }
  void MarkModified() { modified_ = true; }

  void set_config_reader(ConfigReader reader) { config_reader_ = std::move(reader); }
  // Told the kind's report font file whenever a kind is selected.
  void set_font_file_listener(std::function<void(const std::string&)> listener) {
    font_file_listener_ = std::move(listener);
  }

  // Makes `kind` current: fonts, heading labels, frame flags, the kind's own
  // steps. From File > New the document is reset as well.
  enum class Selection { kFromMenu, kKeepData };
  void SelectKind(TestKind kind, Selection selection);

  // New: empties every heading and data page and clears the file name.
  void Reset();

  // Opens a data file by its extension. A file of no kind gives its headings
  // only and leaves the file name empty, so that Save asks for a name.
  OpenOutcome Open(const std::filesystem::path& path);

  // Writes the current kind's file to the document's file name.
  Result<SaveOutcome> Save();
  // Writes the current kind's file to `file_name`, which becomes the
  // document's file name (and title) only once the file is written: a save
  // the writer refuses, or that cannot be written, leaves the file name, the
  // title and the unsaved-changes mark as they were.
  Result<SaveOutcome> SaveAs(std::string file_name);
  // The name the save dialog proposes: Project Number, "-", Report Number,
  // with the characters a file name cannot hold replaced.
  std::string ProposedSaveName() const;
  // Where a name chosen in the save dialog leads: ".pdf" and ".html" to the
  // report; any name without the current kind's extension gets it appended,
  // so a test is never saved under a name that does not reopen as its kind.
  SaveTarget ResolveSaveName(const std::filesystem::path& chosen) const;
  // Sets the file name (after the save dialog, or the "NEW" command line).
  void SetFileName(std::string file_name);

  // The file name came from the "NEW" command line: Save asks before it
  // overwrites an existing file of that name.
  bool file_name_is_preset() const { return file_name_is_preset_; }
  void set_file_name_is_preset(bool preset) { file_name_is_preset_ = preset; }

 private:
  void ResetContents();
  void UpdateTitle();
  void ApplyKindLabels(const KindInfo& info);

  std::vector<std::unique_ptr<KindPage>> pages_;
  std::optional<TestKind> kind_;
  std::string file_name_;
  std::string font_file_;
  std::string title_ = "Quarnix64";
  HeadingTexts headings_;
  HeadingLabels labels_;
  PageFrameFlags frame_flags_;
  std::string current_signature_;
  bool modified_ = false;
  bool file_name_is_preset_ = false;
  ConfigReader config_reader_;
  std::function<void(const std::string&)> font_file_listener_;
};

// A text that can stand in a file name: characters that no file system
// accepts (/ \ : * ? " < > | and control characters) become "_".
std::string SafeFileNamePart(std::string_view text);

// Whether Open reads the shared headings section before the kind's own part:
// every extension except those of the record and value stream files.
bool ReadsHeadingsSection(std::string_view lower_extension);

}  // namespace qx
