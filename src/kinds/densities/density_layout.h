// The record layout of the ".fld" file: the one table that the reader, the
// writer and the save notes work from (see core/files/record_layout.h).
//
// Ten heading records, then five records (A-E) per test row. Records 1, 2
// and 6-9 are laid out as in every record file (see
// core/files/heading_records.h); the other heading records are the kind's
// own. Record 1 offset 63 holds the Report Number's text where its byte alone
// cannot give it back (see core/files/report_number_field.h). Two fields sit
// in bytes older versions left without meaning and ignore: record C offset 20
// says whether the stored field density is the wet or the dry one (files
// without it store the wet density when its column was shown), and record D
// offset 30 keeps a Soil text that is not a number.
#pragma once

#include <array>

#include "core/files/heading_records.h"
#include "core/files/record_layout.h"

namespace qx::densities {

inline constexpr int kUnusedTextField = kKindFieldIds + 2;
inline constexpr int kDateCopyField = kKindFieldIds + 3;
inline constexpr int kNewSlot3Field = kKindFieldIds + 4;
inline constexpr int kFormatMarkerField = kKindFieldIds + 5;
inline constexpr int kNewSlot5Field = kKindFieldIds + 6;
inline constexpr int kNewSlot11Field = kKindFieldIds + 7;
inline constexpr int kMethodField = kKindFieldIds + 8;
inline constexpr int kCompactionField = kKindFieldIds + 9;
inline constexpr int kToleranceField = kKindFieldIds + 10;

inline constexpr const char* kNewFormatMarker = "newformat";
inline constexpr const char* kToleranceMarker = "**";
inline constexpr const char* kFieldMethodText = "FIELD";
inline constexpr const char* kProctorMethodText = "PROCTOR";

inline constexpr int kHeadingRecords = 10;

inline constexpr std::array kDensityLayout =
    JoinFields(kReportRecordFields,
               std::array{
                   ShortTextField(1, 84, 20, kUnusedTextField, "unused"),
                   ShortTextField(1, 105, 20, kUnusedTextField, "unused"),
                   ClientRecordField("Client"),
                   PackedDateField(3, 0, 10, "Report Date"),
                   PackedDateField(3, 21, kDateCopyField, "Report Date"),
                   PackedDateField(3, 42, kDateCopyField, "Report Date"),
                   PackedDateField(3, 63, kDateCopyField, "Report Date"),
                   ShortTextField(3, 84, 20, kNewSlot3Field, "Heading 3"),
                   ShortTextField(3, 105, 20, kFormatMarkerField, "format marker"),
                   ShortTextField(4, 0, 20, kProjectNumberSlot, "Project Number"),
                   ShortTextField(4, 21, 20, kUnusedTextField, "unused"),
                   ShortTextField(4, 42, 20, 4, "Proctor Density"),
                   ShortTextField(4, 63, 20, 2, "Tested By"),
                   ShortTextField(4, 84, 20, kNewSlot5Field, "Optimum Moisture"),
                   ShortTextField(4, 105, 20, kNewSlot11Field, "Test Date"),
                   ShortTextField(5, 0, 255, 5, "Optimum Moisture"),
               },
               kMemoRecordFields,
               std::array{
                   ShortTextField(10, 0, 20, 6, "Field Method"),
                   ShortTextField(10, 21, 20, 7, "Lab Method"),
                   ShortTextField(10, 42, 20, kMethodField, "Correction Method"),
                   ShortTextField(10, 63, 20, 14, "Contractor"),
                   RealField(10, 84, kCompactionField, "% Compaction Required"),
                   ShortTextField(10, 105, 20, kToleranceField, "% Moisture Tolerance"),
               });

// The five records of a test row; their record numbers are those of the
// first row (11-15).
inline constexpr int kRowRecordA = 11;
inline constexpr int kRowRecordB = 12;
inline constexpr int kRowRecordC = 13;
inline constexpr int kRowRecordD = 14;
inline constexpr int kRowRecordE = 15;
inline constexpr int kRecordsPerRow = 5;

inline constexpr int kLocationIdField = kKindFieldIds + 20;
inline constexpr int kDepthField = kKindFieldIds + 21;
inline constexpr int kDensityWordField = kKindFieldIds + 22;
inline constexpr int kMaxWordField = kKindFieldIds + 23;
inline constexpr int kDensityRealField = kKindFieldIds + 24;
inline constexpr int kMaxRealField = kKindFieldIds + 25;
inline constexpr int kStoredDensityField = kKindFieldIds + 26;
inline constexpr int kSoilField = kKindFieldIds + 27;
inline constexpr int kOptimumField = kKindFieldIds + 28;
inline constexpr int kPercentOverField = kKindFieldIds + 29;
inline constexpr int kGravityField = kKindFieldIds + 30;
inline constexpr int kMoistureField = kKindFieldIds + 31;
inline constexpr int kSoilTextField = kKindFieldIds + 32;
inline constexpr int kRowDateField = kKindFieldIds + 33;

// Which density record C holds.
inline constexpr const char* kStoredWet = "WET";
inline constexpr const char* kStoredDry = "DRY";

inline constexpr std::array kDensityRowLayout = {
    ShortTextField(kRowRecordA, 0, 255, kLocationIdField, "Location|ID"),
    ShortTextField(kRowRecordB, 0, 255, kDepthField, "Depth"),
    SignedWordField(kRowRecordC, 2, kDensityWordField, "Field Density"),
    SignedWordField(kRowRecordC, 6, kMaxWordField, "Max. Density"),
    RealField(kRowRecordC, 8, kDensityRealField, "Field Density"),
    RealField(kRowRecordC, 14, kMaxRealField, "Max. Density"),
    ShortTextField(kRowRecordC, 20, 16, kStoredDensityField, "stored density"),
    RealField(kRowRecordD, 0, kSoilField, "Soil"),
    RealField(kRowRecordD, 6, kOptimumField, "Optimum Moisture"),
    RealField(kRowRecordD, 12, kPercentOverField, "Percent Over"),
    RealField(kRowRecordD, 18, kGravityField, "Specific Gravity"),
    RealField(kRowRecordD, 24, kMoistureField, "Moisture"),
    ShortTextField(kRowRecordD, 30, 20, kSoilTextField, "Soil"),
    PackedDateField(kRowRecordE, 0, kRowDateField, "Date"),
};

}  // namespace qx::densities
