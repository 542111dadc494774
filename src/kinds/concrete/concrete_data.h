// The Concrete document's data besides the headings: the cylinder grid and
// the free-text fields of the page's four boxes (ticket, field tests,
// specified properties, comments).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/base/grid.h"
#include "kinds/concrete/concrete_grid.h"

namespace qx::concrete {

enum class Field {
  // " Ticket Information "
  kSupplier,
  kTicketNumber,
  kBatchTime,
  kTruckNumber,
  kLoadVolume,
  kCummVolume,
  kMixNumber,
  kTicketWaterAdded,
  kAuthorizedBy,
  kOrderedStrength,
  kOrderedSlump,
  kOrderedAir,
  kMaxAggSize,
  kCementType,
  kWinterHeat,
  kTicketOther,
  // "Field Test Data"
  kMeasuredSlump,
  kMeasuredAir,
  kMaterialTemp,
  kAirTemp,
  kPlasticDensity,
  kHardenedDensity,
  kFieldWaterAdded,
  kAeaAdded,
  kSlumpBeforeSp,
  kElement,
  kLocation,
  kCuringConditions,
  kCuringTempMin,
  kCuringTempMax,
  kMould,
  // The "Specifications" fields, in the order their file keeps them
  kSpecStrength,
  kSpecDays,
  kSpecAir,
  kSpecSlump,
  kCementContent,
  kPozzolanContent,
  kPozzolanType,
  kAdmixture,
  kClassOfConcrete,
  kSpecOther,
  // "Additional Comments"
  kCylinderCure,
  kPlacement,
  kReviewBy,
  kDeviation,  // several lines
  kCount
};

inline constexpr std::size_t kFieldCount = static_cast<std::size_t>(Field::kCount);
inline constexpr Field kFirstSpecField = Field::kSpecStrength;
inline constexpr int kSpecFieldCount = 10;

enum class FieldBox { kTicket, kFieldTests, kSpecifications, kComments };

struct FieldInfo {
  Field field;
  FieldBox box;
  std::string_view label;  // as on the page
};

// Every field in the order of the enumeration.
const std::array<FieldInfo, kFieldCount>& AllFields();
const FieldInfo& InfoOf(Field field);
std::string_view BoxTitle(FieldBox box);

struct ConcreteData {
  Grid cylinders = NewCylinderGrid();
  std::array<std::string, kFieldCount> fields;

  std::string& operator[](Field field) { return fields[static_cast<std::size_t>(field)]; }
  const std::string& operator[](Field field) const {
    return fields[static_cast<std::size_t>(field)];
  }

  friend bool operator==(const ConcreteData&, const ConcreteData&) = default;
};

}  // namespace qx::concrete
