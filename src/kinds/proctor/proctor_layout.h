// The record layout of the ".prc" file: the one table that the reader, the
// writer and the save notes work from (see core/files/record_layout.h).
//
// Records 1-9 hold the headings as the sieve file does (see
// core/files/heading_records.h). Records 10-17 are point records: one per
// point column 1-6 in column order, each with rows 1-12 of the points grid
// (computed rows included, 0 for an empty cell), then two records of zeros.
// Record 18 holds the three "% Retained" details and the specific gravity,
// record 19 the first details and the own detail row, record 20 is a copy of
// record 19. Records 21 and 22 came later: older files end after record 20.
// Record 1 offset 63 holds the Report Number's text where its byte alone
// cannot give it back (see core/files/report_number_field.h).
#pragma once

#include <array>

#include "core/files/heading_records.h"
#include "core/files/record_layout.h"
#include "kinds/proctor/proctor_grid.h"

namespace qx::proctor {

// A details row's value has the id kKindFieldIds + its row (1-12).
constexpr int DetailsField(int row) {
  return kKindFieldIds + row;
}
inline constexpr int kOwnDetailLabelField = kKindFieldIds + 13;
inline constexpr int kSpecificGravityField = kKindFieldIds + 15;
inline constexpr int kFormatMarkerField = kKindFieldIds + 16;
inline constexpr int kUnusedTextField = kKindFieldIds + 17;
inline constexpr int kInputMetricField = kKindFieldIds + 18;
inline constexpr int kOutputMetricField = kKindFieldIds + 19;

// Record 19 at offset 63 says that the own detail row follows it.
inline constexpr const char* kNewFormatMarker = "newformat";

inline constexpr int kHeadingRecords = kHeadingRecordCount;
inline constexpr int kFirstPointRecord = 10;
inline constexpr int kPointRecords = 8;  // six points, two always zero
inline constexpr int kMeasuresRecord = 18;
inline constexpr int kDetailsRecord = 19;
inline constexpr int kDetailsCopyRecord = 20;  // a copy of record 19
inline constexpr int kMoreDetailsRecord = 21;
inline constexpr int kUnitsRecord = 22;

inline constexpr std::array kProctorLayout = JoinFields(
    HeadingRecordFields("Tested By", "Source"),
    std::array{
        RealField(kMeasuresRecord, 0, DetailsField(kRetained5Row), "% Retained 5mm Screen"),
        RealField(kMeasuresRecord, 6, DetailsField(kRetained10Row), "% Retained 10mm Screen"),
        RealField(kMeasuresRecord, 12, DetailsField(kRetained20Row), "% Retained 20mm Screen"),
        RealField(kMeasuresRecord, 18, kSpecificGravityField, "Specific Gravity"),
        ShortTextField(kDetailsRecord, 0, 20, DetailsField(kRammerRow), "Rammer Type"),
        ShortTextField(kDetailsRecord, 21, 20, DetailsField(kPreparationRow), "Preparation"),
        ShortTextField(kDetailsRecord, 42, 20, DetailsField(kMethodRow), "Method"),
        ShortTextField(kDetailsRecord, 63, 20, kFormatMarkerField, "format marker"),
        ShortTextField(kDetailsRecord, 84, 20, kOwnDetailLabelField, "Details row 12 label"),
        ShortTextField(kDetailsRecord, 105, 20, DetailsField(kOwnDetailRow),
                       "Details row 12 value"),
        ShortTextField(kMoreDetailsRecord, 0, 20, DetailsField(kLiquidLimitRow), "Liquid Limit"),
        ShortTextField(kMoreDetailsRecord, 21, 20, DetailsField(kPlasticityRow),
                       "Plasticity Index"),
        ShortTextField(kMoreDetailsRecord, 42, 20, DetailsField(kElevationRow), "Elevation/Depth"),
        ShortTextField(kMoreDetailsRecord, 63, 20, DetailsField(kUscsRow), "Classification USCS"),
        ShortTextField(kMoreDetailsRecord, 84, 20, DetailsField(kAashtoRow),
                       "Classification AASHTO"),
        ShortTextField(kMoreDetailsRecord, 105, 20, kUnusedTextField, "unused"),
        ShortTextField(kUnitsRecord, 0, 20, kInputMetricField, "Input Values Are Metric"),
        ShortTextField(kUnitsRecord, 21, 20, kOutputMetricField, "Output Density is Metric"),
    });

// Every point record; the id is the points grid row.
inline constexpr std::array kPointLayout = {
    RealField(kFirstPointRecord, 0, kWetMouldRow, "Wt. of Wet + Mould"),
    RealField(kFirstPointRecord, 6, kMouldRow, "Wt. of Mould"),
    RealField(kFirstPointRecord, 12, kVolumeRow, "Volume of Mould"),
    RealField(kFirstPointRecord, 18, kWetMassRow, "Wt. of Wet"),
    RealField(kFirstPointRecord, 24, kWetDensityRow, "Wet Density"),
    RealField(kFirstPointRecord, 30, kDryDensityRow, "Dry Density"),
    RealField(kFirstPointRecord, 36, kWetTareRow, "Wt. of Wet + Tare"),
    RealField(kFirstPointRecord, 42, kDryTareRow, "Wt. of Dry + Tare"),
    RealField(kFirstPointRecord, 48, kTareRow, "Wt. of Tare"),
    RealField(kFirstPointRecord, 54, kWaterRow, "Wt. of Water"),
    RealField(kFirstPointRecord, 60, kDryMassRow, "Wt. of Dry"),
    RealField(kFirstPointRecord, 66, kMoistureRow, "Moisture Content"),
};

}  // namespace qx::proctor
