// The record layout of the ".siv" file: the one table that the reader, the
// writer and the save notes work from (see core/files/record_layout.h).
//
// Records 1-10 are fixed; records 11 onward hold the grid rows, one row per
// record in grid order. In a row record 0 means an empty cell, and a limit
// of exactly zero is stored as 0.000001 so that it reads back as a zero
// limit. Slots 6, 7 and 14 are not stored. Record 1 offset 63 holds the
// Report Number's text where its byte alone cannot give it back (see
// core/files/report_number_field.h); older files leave it zero.
#pragma once

#include <array>

#include "core/files/record_layout.h"
#include "core/headings/heading_slots.h"
#include "kinds/sieve/sieve_grid.h"

namespace qx::sieve {

// The sieve kind's own values in the fixed records.
inline constexpr int kDirtyDryField = kKindFieldIds + 0;
inline constexpr int kCleanDryField = kKindFieldIds + 1;
inline constexpr int kFmField = kKindFieldIds + 2;
inline constexpr int kReportNumberTextField = kKindFieldIds + 3;

inline constexpr int kSieveHeaderRecords = 10;
inline constexpr int kFirstRowRecord = 11;

inline constexpr std::array kSieveHeaderLayout = {
    ShortTextField(1, 0, 20, kProjectNumberSlot, "Project Number"),
    ByteNumberField(1, 21, /*read_signed=*/true, kReportNumberSlot, "Report Number"),
    PackedDateField(1, 42, 10, "Report Date"),
    ShortTextField(1, 63, 20, kReportNumberTextField, "Report Number"),
    ShortTextField(2, 0, 255, 17, "Client Name / Address"),
    PackedDateField(3, 4, 11, "Sample Date"),
    PackedDateField(3, 8, 12, "Date Received"),
    PackedDateField(3, 12, 13, "Date Tested"),
    ShortTextField(4, 0, 20, kProjectNumberSlot, "Project Number"),
    ShortTextField(4, 21, 20, 2, "Sample Type"),
    ShortTextField(4, 42, 20, 3, "Sampled By"),
    ShortTextField(4, 63, 20, 5, "Tested By"),
    ShortTextField(5, 0, 255, 4, "Source"),
    ShortTextField(6, 0, 255, 20, "Remarks"),
    ShortTextField(7, 0, 255, 19, "Sample Description"),
    ShortTextField(8, 0, 255, 21, "Copies To"),
    ShortTextField(9, 0, 255, 18, "Project Description"),
    RealField(10, 2, kDirtyDryField, "Dirty Dry"),
    RealField(10, 8, kCleanDryField, "Clean Dry"),
    RealField(10, 14, kFmField, "FM"),
};

// Every row record; the id is the grid column.
inline constexpr std::array kSieveRowLayout = {
    RealField(kFirstRowRecord, 0, kSizeCol, "Sieve Size"),
    RealField(kFirstRowRecord, 6, kMassCol, "Mass Retained"),
    RealField(kFirstRowRecord, 12, kPassingCol, "% Passing"),
    RealField(kFirstRowRecord, 18, kLowCol, "Specified Low"),
    RealField(kFirstRowRecord, 24, kHighCol, "Specified High"),
};

}  // namespace qx::sieve
