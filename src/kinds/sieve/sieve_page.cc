#include "kinds/sieve/sieve_page.h"

#include "core/document/document.h"
#include "kinds/sieve/check_data.h"
#include "kinds/sieve/fineness_modulus.h"
#include "kinds/sieve/sieve_file.h"
#include "kinds/sieve/sieve_layout.h"
#include "kinds/sieve/sieve_report.h"

namespace qx::sieve {

void SievePage::Reset() {
  data_ = SieveData{};
  diameters_ = Diameters{};
  fm_text_.clear();
  fm_from_grid_ = false;
}

void SievePage::ReloadOptions() {
  options_ = GetSieveOptions(context().MainSettings(), kSieveOptionsSection);
  modes_ = context().Configuration().sieve_grid_modes;
}

void SievePage::OnSelected(Document& /*document*/) {
  ReloadOptions();
  Recompute();
  if (fm_from_grid_) {
    data_.fm = fm_text_;
    fm_from_grid_ = false;
  }
}

void SievePage::Recompute() {
  calcgrid(data_.grid, modes_, options_.percent_decimals);
  fm_text_ = calcfm(data_.grid, options_.fm_sieves);
}

void SievePage::CalculateFm() {
  fm_text_ = calcfm(data_.grid, options_.fm_sieves);
  data_.fm = fm_text_;
}

void SievePage::ComputeDiameters() {
  diameters_ = sieve::ComputeDiameters(data_.grid);
}

std::string SievePage::CheckData() {
  return sieve::CheckData(data_.grid, data_.dirty_dry, data_.clean_dry,
                          [this](Grid&) { Recompute(); })
      .message;
}

std::vector<NamedGrid> SievePage::Grids() const {
  return {{"Sieve", &data_.grid}};
}

std::vector<NamedField> SievePage::Fields() const {
  return {{"Dirty Dry", data_.dirty_dry},
          {"Clean Dry", data_.clean_dry},
          {"FM", data_.fm},
          {"D10", diameters_.d10},
          {"D30", diameters_.d30},
          {"D60", diameters_.d60},
          {"Cu = (D60 / D10)", diameters_.cu},
          {"Cc = (D30 * D30) / (D10 * D60)", diameters_.cc}};
}

Status SievePage::Read(const OpenedFile& file, Document& document) {
  const Status read = ReadSieveFile(file.bytes, document.headings(), data_);
  // The file keeps an FM of "N/A" as 0, and a box nobody calculated as 0
  // too; the FM box shows what the loaded grid gives once Sieve is selected
  // (which always follows a read) and the grid recomputed.
  fm_from_grid_ = true;
  return read;
}

bool SievePage::StoresDateInSlot(int slot) const {
  return qx::StoresDateInSlot(kSieveHeaderLayout, slot);
}

Result<WrittenFile> SievePage::Write(const Document& document) const {
  return WriteSieveFile(document.headings(), data_);
}

}  // namespace qx::sieve

namespace qx::sieve {

void SievePage::PrintReportBody(ReportRun& run) const {
  // The report reads the options afresh, so a change in the options window
  // shows at the next refresh.
  PrintSieveReportBody(run, data_, GetSieveOptions(context().MainSettings(), kSieveOptionsSection));
}

}  // namespace qx::sieve
