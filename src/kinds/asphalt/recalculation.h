// The Asphalt page's recalculation chain: which steps a committed value (or
// a switched option) runs, and in which order, as one table.
#pragma once

#include <span>

#include "core/base/result.h"
#include "kinds/asphalt/asphalt_data.h"
#include "tables/lookup_tables.h"

namespace qx::asphalt {

enum class Event {
  kMoisture,         // moisture grid rows 0-2
  kExtraction,       // extraction grid, any key press and every commit
  kMaxDensity,       // maximum density grid rows 0-2
  kSpecimen,         // specimen grid (the cell's column and row)
  kBulkGravity,      // mix properties "Measured" row 1, its text changed
  kAbsorbedAsphalt,  // row 2
  kAsphaltGravity,   // row 3
  kInitialWeight,    // row 7
  kGradation,        // leaving a cell of gradation columns 0-2, or "-"
  kMethodSwitched,   // after the grid took the method's rows and labels
  kMtdSwitched,      // MTD air voids option
};

enum class Step {
  kMoistureContent,
  kFinalWeight,
  kAsphaltContent,
  kMaximumDensity,
  kSpecimenColumn,
  kSpecimenAverages,  // stops the chain when a cell is not a number
  kPercentPassing,
  kSurfaceArea,
  kFilmThickness,
  kVma,
  kAirVoids,
  kVfa,
};

// The steps an event runs, in order.
std::span<const Step> StepsOf(Event event);

// What the steps need besides the grids.
struct ChainInputs {
  const tables::LookupTables* tables = nullptr;  // for the specimen step
  int col = 0;                                   // the specimen cell committed
  int row = 0;
  int percent_decimals = 3;  // of the gradation's % Passing
};

// Runs the event's steps. An error (a specimen cell that is not a number)
// stops the chain at that step and comes back for the error box.
Status Recalculate(AsphaltData& data, Event event, const ChainInputs& inputs = {});

// The mix properties row whose commit is an event; nothing for the rows that
// are only recorded.
std::optional<Event> MixPropertiesEvent(int row);

// Brings every computed cell in line with the typed ones after a new
// document or a file read: the commits of the gradation, mix properties,
// extraction, moisture and maximum density grids. The specimen grid's
// computed rows and averages keep their texts.
void RefreshAll(AsphaltData& data, int percent_decimals);

// Switches the extraction method: rows and labels, then the final weight and
// the asphalt content, so no result of the former method stays.
void SwitchMethod(AsphaltData& data, Method method);
void SwitchMtd(AsphaltData& data, bool on);

}  // namespace qx::asphalt
