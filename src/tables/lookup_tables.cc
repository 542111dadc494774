/*
 * Ties the three calibration file names to the fields of LookupTables and fills those fields from
 * the configs folder; both the load and the named ratio lookup go through Find.
 */
#include "tables/lookup_tables.h"

namespace qx::tables {

LookupTable* LookupTables::Find(std::string_view file_name) {
  if (file_name == kRingCalibrationFile) return &ring_calibration;
  if (file_name == kVolumeCorrectionFile) return &volume_correction;
  if (file_name == kTemperatureCorrectionFile) return &temperature_correction;
  return nullptr;
}

const LookupTable* LookupTables::Find(std::string_view file_name) const {
  // The const overload reuses the non-const one and only hands back the pointer.
  return const_cast<LookupTables*>(this)->Find(file_name);
}

void LoadLookupTables(LookupTables& tables, const ConfigFileReader& read) {
  for (const std::string_view name :
       {kRingCalibrationFile, kTemperatureCorrectionFile, kVolumeCorrectionFile}) {
    // An empty reader counts as every file missing, so each table is reset rather than kept from
    // an earlier load; Find cannot miss these three names.
    const auto bytes = read ? read(name) : std::nullopt;
    *tables.Find(name) = bytes ? ReadLookupTable(*bytes) : LookupTable{};
  }
}

std::optional<double> RatioLookup(const LookupTables& tables, std::string_view file_name,
                                  double x) {
  const LookupTable* table = tables.Find(file_name);
  if (table == nullptr) return 0.0;
  return RatioLookup(*table, x);
}

}  // namespace qx::tables
