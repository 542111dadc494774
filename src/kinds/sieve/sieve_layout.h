// The record layout of the ".siv" file: the one table that the reader, the
// writer and the save notes work from (see core/files/record_layout.h).
//
// Records 1-10 are fixed: records 1-9 are the heading records the proctor
// file shares (see core/files/heading_records.h), record 10 holds the masses
// and the FM. Records 11 onward hold the grid rows, one row per record in
// grid order. In a row record 0 means an empty cell, and a limit
// of exactly zero is stored as 0.000001 so that it reads back as a zero
// limit. Slots 6, 7 and 14 are not stored. Record 1 offset 63 holds the
// Report Number's text where its byte alone cannot give it back (see
// core/files/report_number_field.h); older files leave it zero.
#pragma once

#include <array>

#include "core/files/heading_records.h"
#include "core/files/record_layout.h"
#include "kinds/sieve/sieve_grid.h"

namespace qx::sieve {

// The sieve kind's own values in the fixed records.
inline constexpr int kDirtyDryField = kKindFieldIds + 0;
inline constexpr int kCleanDryField = kKindFieldIds + 1;
inline constexpr int kFmField = kKindFieldIds + 2;

inline constexpr int kSieveHeaderRecords = 10;
inline constexpr int kFirstRowRecord = 11;

// Record 10.
inline constexpr std::array kMassRecordFields = {
    RealField(10, 2, kDirtyDryField, "Dirty Dry"),
    RealField(10, 8, kCleanDryField, "Clean Dry"),
    RealField(10, 14, kFmField, "FM"),
};

inline constexpr std::array kSieveHeaderLayout =
    JoinFields(HeadingRecordFields("Source", "Tested By"), kMassRecordFields);

// Every row record; the id is the grid column.
inline constexpr std::array kSieveRowLayout = {
    RealField(kFirstRowRecord, 0, kSizeCol, "Sieve Size"),
    RealField(kFirstRowRecord, 6, kMassCol, "Mass Retained"),
    RealField(kFirstRowRecord, 12, kPassingCol, "% Passing"),
    RealField(kFirstRowRecord, 18, kLowCol, "Specified Low"),
    RealField(kFirstRowRecord, 24, kHighCol, "Specified High"),
};

}  // namespace qx::sieve
