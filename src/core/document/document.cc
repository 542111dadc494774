#include "core/document/document.h"

#include <cassert>
#include <chrono>
#include <system_error>

#include "core/base/safe_save.h"
#include "core/base/text_encoding.h"
#include "core/base/text_util.h"
#include "core/files/headings_section.h"
#include "core/files/text_file_reader.h"

namespace qx {
namespace {

std::optional<Date> LastModifiedDate(const std::filesystem::path& path) {
  std::error_code error;
  const auto written = std::filesystem::last_write_time(path, error);
  if (error) return std::nullopt;
  return DateOf(std::chrono::file_clock::to_sys(written));
}

std::string LowerExtension(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  if (!extension.empty() && extension.front() == '.') extension.erase(0, 1);
  return ToLowerAscii(extension);
}

}  // namespace

Document::Document(std::vector<std::unique_ptr<KindPage>> pages) : pages_(std::move(pages)) {
  assert(pages_.size() == static_cast<std::size_t>(kKindCount));
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    assert(pages_[i] && static_cast<std::size_t>(pages_[i]->Kind()) == i &&
           "one page per kind, in kind order");
  }
}

std::string Document::report_title() const {
  return kind_ ? std::string(InfoOf(*kind_).report_title) : std::string();
}

KindPage& Document::page(TestKind kind) {
  return *pages_[static_cast<std::size_t>(kind)];
}

const KindPage& Document::page(TestKind kind) const {
  return *pages_[static_cast<std::size_t>(kind)];
}

void Document::SelectKind(TestKind kind, Selection selection) {
  const KindInfo& info = InfoOf(kind);
  font_file_ = std::string(info.font_file);
  if (font_file_listener_) font_file_listener_(font_file_);

  labels_.ResetForKind();
  frame_flags_.page_numbers_off = !info.page_numbers;
  frame_flags_.no_disclaimer = false;
  frame_flags_.no_signature_line = false;
  frame_flags_.own_page_foot = !info.standard_page_foot;

  kind_ = kind;
  ApplyKindLabels(info);
  page(kind).OnSelected(*this);

  if (selection == Selection::kFromMenu) Reset();
}

void Document::ApplyKindLabels(const KindInfo& info) {
  for (int slot = 2; slot <= 14; ++slot) {
    const KindHeadingLabel& label = info.heading_labels[static_cast<std::size_t>(slot)];
    if (label) labels_.Set(slot, *label);
  }
  if (!info.heading_file.empty() && config_reader_) {
    if (const auto bytes = config_reader_(info.heading_file)) {
      labels_.ApplyHeadingFileText(Cp1252ToUtf8(*bytes));
    }
  }
}

void Document::ResetContents() {
  frame_flags_.remarks_rule_off = false;
  current_signature_.clear();
  file_name_.clear();
  file_name_is_preset_ = false;
  headings_.Clear();
  for (auto& kind_page : pages_)
    kind_page->Reset();
  modified_ = false;
}

void Document::Reset() {
  ResetContents();
  if (kind_) page(*kind_).SetNewDocumentHeadings(headings_);
  UpdateTitle();
}

OpenOutcome Document::Open(const std::filesystem::path& path) {
  ResetContents();
  OpenOutcome outcome;

  auto bytes = ReadFileBytes(path);
  if (!bytes) {
    // The file name is not kept: a later Save must not write this empty
    // document over a file that merely could not be read just now.
    UpdateTitle();
    outcome.message = "Cannot open file " + path.string();
    return outcome;
  }

  const std::string extension = LowerExtension(path);
  TextFileReader reader(bytes.value());
  if (ReadsHeadingsSection(extension)) {
    if (extension == "ash") reader.ReadLine();  // the Asphalt file's flag line comes first
    ReadHeadings(reader, headings_);
  }

  const auto kind = KindFromExtension(extension);
  if (!kind) {
    // Headings only; Save would write the current kind's format over this
    // file, so it does not become the document's file.
    UpdateTitle();
    outcome.result = OpenOutcome::Result::kHeadingsOnly;
    return outcome;
  }

  OpenedFile opened{path.string(), bytes.value(), &reader, LastModifiedDate(path)};
  const Status read = page(*kind).Read(opened, *this);
  SelectKind(*kind, Selection::kKeepData);
  modified_ = false;
  if (!read) {
    // What was read stays on screen, but the file is not taken as the
    // document's: saving the partial test over it would lose the rest.
    UpdateTitle();
    outcome.message = read.error().message;
    outcome.result = OpenOutcome::Result::kFailed;
    return outcome;
  }
  file_name_ = path.string();
  // A read-only older format is saved in the kind's own one: Save must not
  // write the new layout under the old extension, which its reader cannot read.
  const std::string_view older = InfoOf(*kind).older_extension;
  if (!older.empty() && extension == older) {
    std::string own_extension = ".";  // appended: GCC 12 -O3 misreads "." + string
    own_extension += InfoOf(*kind).extension;
    file_name_ = std::filesystem::path(path).replace_extension(own_extension).string();
  }
  UpdateTitle();
  outcome.result = OpenOutcome::Result::kOpened;
  return outcome;
}

Result<SaveOutcome> Document::Save() {
  assert(!file_name_.empty() && "Save needs a file name; the window asks for one first");
  return SaveAs(file_name_);
}

Result<SaveOutcome> Document::SaveAs(std::string file_name) {
  assert(!file_name.empty() && "Save needs a file name; the window asks for one first");
  if (!kind_) return SaveOutcome{};
  auto written = page(*kind_).Write(*this);
  if (!written) return written.error();
  const Status saved = SaveFileSafely(file_name, written.value().bytes);
  if (!saved) return saved.error();
  if (file_name != file_name_) SetFileName(std::move(file_name));
  modified_ = false;
  file_name_is_preset_ = false;
  std::vector<std::string> warnings = std::move(written.value().warnings);
  for (std::string& warning : page(*kind_).AfterSave())
    warnings.push_back(std::move(warning));
  return SaveOutcome{true, std::move(warnings)};
}

bool Document::IsDateField(int slot) const {
  if (labels_.MarksDate(slot)) return true;
  return kind_ && page(*kind_).StoresDateInSlot(slot);
}

bool Document::NormalizeDateField(int slot) {
  if (!IsDateField(slot)) return false;
  std::string text = headings_.Text(slot);
  if (!NormalizeDate(text) || text == headings_.Text(slot)) return false;
  headings_.SetText(slot, std::move(text));
  return true;
}

std::string Document::ProposedSaveName() const {
  return SafeFileNamePart(headings_.Text(kProjectNumberSlot)) + "-" +
         SafeFileNamePart(headings_.Text(kReportNumberSlot));
}

SaveTarget Document::ResolveSaveName(const std::filesystem::path& chosen) const {
  const std::string upper = ToUpperAscii(chosen.extension().string());
  if (upper == ".PDF") return SaveTarget{SaveTarget::Kind::kPdf, chosen};
  if (upper == ".HTML") return SaveTarget{SaveTarget::Kind::kHtml, chosen};
  SaveTarget target{SaveTarget::Kind::kDataFile, chosen};
  if (!kind_) return target;
  // Open knows a test's kind by its extension alone, so a test saved under
  // any other extension ("x.cnc", or "P1-7.5" from a report number with a
  // dot) could never be opened as what it is.
  const std::string_view extension = InfoOf(*kind_).extension;
  if (LowerExtension(chosen) != extension) {
    // Appended piece by piece: GCC 12 at -O3 wrongly warns (-Wrestrict) about
    // "." + std::string.
    std::string dotted = ".";
    dotted += extension;
    target.path += dotted;
  }
  return target;
}

void Document::SetFileName(std::string file_name) {
  file_name_ = std::move(file_name);
  file_name_is_preset_ = false;
  UpdateTitle();
}

std::string Document::BareFileName() const {
  const auto slash = file_name_.find_last_of("/\\");
  return slash == std::string::npos ? file_name_ : file_name_.substr(slash + 1);
}

std::string Document::PrintTitle() const {
  return file_name_.empty() ? report_title() : BareFileName();
}

void Document::UpdateTitle() {
  title_ = "Quarnix64 - " + report_title() + " - " + BareFileName();
}

std::string SafeFileNamePart(std::string_view text) {
  std::string safe;
  for (char c : text) {
    const bool forbidden = static_cast<unsigned char>(c) < 0x20 ||
                           std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
    safe += forbidden ? '_' : c;
  }
  return safe;
}

bool ReadsHeadingsSection(std::string_view lower_extension) {
  for (std::string_view own_form : {"siv", "fld", "prc", "cnc"}) {
    if (lower_extension == own_form) return false;
  }
  return true;
}

}  // namespace qx
