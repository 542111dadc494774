/*
 * Ties each edit event to an ordered list of steps in one static table and runs those steps on the
 * page's data. Recalculate walks StepsOf(event) and sends each step through RunStep to its step
 * function. The specimen averages step is the only one that can fail; a failure ends the chain
 * before the steps after it. RefreshAll, SwitchMethod and SwitchMtd replay events and ignore the
 * status. The order within each list matters, because a step reads the texts that earlier steps
 * wrote.
 */
#include "kinds/asphalt/recalculation.h"

#include <array>
#include <optional>
#include <vector>

#include "kinds/asphalt/asphalt_steps.h"

namespace qx::asphalt {
namespace {

using enum Step;

// Each event appears once in the table, so the first match in StepsOf is its only one.
struct Entry {
  Event event;
  std::vector<Step> steps;
};

// The asphalt content is always followed by the film thickness and the
// volumetrics; VFA comes last, as it reads the VMA and air voids just written.
const std::vector<Entry>& Table() {
  // A function-local static is built on first use and lives until the program ends, so the spans
  // that StepsOf returns stay valid.
  static const std::vector<Entry> table = {
      {Event::kMoisture,
       {kMoistureContent, kFinalWeight, kAsphaltContent, kFilmThickness, kVma, kAirVoids, kVfa}},
      {Event::kExtraction, {kFinalWeight, kAsphaltContent, kFilmThickness, kVma, kAirVoids, kVfa}},
      {Event::kMaxDensity, {kMaximumDensity, kVma, kAirVoids, kVfa}},
      {Event::kSpecimen, {kSpecimenColumn, kSpecimenAverages, kVma, kAirVoids, kVfa}},
      {Event::kBulkGravity, {kFilmThickness, kVma, kAirVoids, kVfa}},
      // Absorbed asphalt enters the air voids when the MTD option is off.
      {Event::kAbsorbedAsphalt, {kFilmThickness, kVma, kAirVoids, kVfa}},
      {Event::kAsphaltGravity, {kFilmThickness}},
      {Event::kInitialWeight,
       {kFinalWeight, kAsphaltContent, kFilmThickness, kVma, kAirVoids, kVfa}},
      {Event::kGradation, {kPercentPassing, kSurfaceArea, kFilmThickness}},
      // The content is recomputed at once, so the former method's results
      // are neither shown nor saved nor printed.
      {Event::kMethodSwitched,
       {kFinalWeight, kAsphaltContent, kFilmThickness, kVma, kAirVoids, kVfa}},
      {Event::kMtdSwitched, {kVma, kAirVoids, kVfa}},
  };
  return table;
}

Status RunStep(AsphaltData& data, Step step, const ChainInputs& inputs) {
  switch (step) {
    case kMoistureContent:
      MoistureContent(data);
      break;
    case kFinalWeight:
      FinalWeight(data);
      break;
    case kAsphaltContent:
      AsphaltContent(data);
      break;
    case kMaximumDensity:
      MaximumDensity(data);
      break;
    case kSpecimenColumn:
      // With no lookup tables the column is not recomputed, but the averages and volumetrics after
      // it still run.
      if (inputs.tables != nullptr) SpecimenColumn(data, inputs.col, inputs.row, *inputs.tables);
      break;
    case kSpecimenAverages:
      // Its status goes back to Recalculate; every other step reports Ok.
      return SpecimenAverages(data);
    case kPercentPassing:
      PercentPassing(data, inputs.percent_decimals);
      break;
    case kSurfaceArea:
      SurfaceArea(data);
      break;
    case kFilmThickness:
      FilmThickness(data);
      break;
    case kVma:
      Vma(data);
      break;
    case kAirVoids:
      AirVoids(data);
      break;
    case kVfa:
      Vfa(data);
      break;
  }
  return Status::Ok();
}

}  // namespace

// An event not in the table gives an empty span, so Recalculate then does nothing and returns Ok.
std::span<const Step> StepsOf(Event event) {
  for (const Entry& entry : Table()) {
    if (entry.event == event) return entry.steps;
  }
  return {};
}

Status Recalculate(AsphaltData& data, Event event, const ChainInputs& inputs) {
  for (Step step : StepsOf(event)) {
    Status status = RunStep(data, step, inputs);
    if (!status) return status;
  }
  return Status::Ok();
}

// Rows other than these four only record their text and start no chain.
std::optional<Event> MixPropertiesEvent(int row) {
  switch (row) {
    case kBulkGravityRow:
      return Event::kBulkGravity;
    case kAbsorbedRow:
      return Event::kAbsorbedAsphalt;
    case kAsphaltGravityRow:
      return Event::kAsphaltGravity;
    case kInitialWeightRow:
      return Event::kInitialWeight;
    default:
      return std::nullopt;
  }
}

// Steps shared by several events run more than once; the last event that runs a step decides its
// text. Final weight and content are recomputed by the moisture event after the moisture content
// changes, and the volumetrics are recomputed last by the maximum density event. There is no
// kSpecimen event here, so the specimen texts stay as read.
void RefreshAll(AsphaltData& data, int percent_decimals) {
  ChainInputs inputs;
  inputs.percent_decimals = percent_decimals;
  for (Event event : {Event::kGradation, Event::kInitialWeight, Event::kBulkGravity,
                      Event::kExtraction, Event::kMoisture, Event::kMaxDensity}) {
    (void)Recalculate(data, event, inputs);
  }
}

// The method's rows and labels are set first, because the steps that follow read them from the
// grid.
void SwitchMethod(AsphaltData& data, Method method) {
  SetExtractionMethod(data, method);
  (void)Recalculate(data, Event::kMethodSwitched);
}

// The flag is set before the chain runs, because Vma and AirVoids read it to choose their formula.
void SwitchMtd(AsphaltData& data, bool on) {
  data.mtd_air_voids = on;
  (void)Recalculate(data, Event::kMtdSwitched);
}

}  // namespace qx::asphalt
