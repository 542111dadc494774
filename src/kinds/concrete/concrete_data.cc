/*
 * Holds the single table of concrete fields, each with the box it belongs to and its caption, and
 * the titles of the four boxes. The table is built once, on first use, as a function-local static
 * and returned by reference. InfoOf finds an entry by the Field enumerator's value, so the entries
 * must stay in the same order as the Field enumerators and fill every one of the kFieldCount
 * slots.
 */
#include "kinds/concrete/concrete_data.h"

namespace qx::concrete {

const std::array<FieldInfo, kFieldCount>& AllFields() {
  using enum Field;
  using enum FieldBox;
  static const std::array<FieldInfo, kFieldCount> fields = {{
      {kSupplier, kTicket, "Supplier"},
      {kTicketNumber, kTicket, "Ticket Number"},
      {kBatchTime, kTicket, "Batch Time"},
      {kTruckNumber, kTicket, "Truck Number"},
      {kLoadVolume, kTicket, "Load Volume (m\u00b3)"},
      {kCummVolume, kTicket, "Cumm. Volume (m\u00b3)"},
      {kMixNumber, kTicket, "Mix Number"},
      {kTicketWaterAdded, kTicket, "Water Added"},
      {kAuthorizedBy, kTicket, "Authorized By"},
      {kOrderedStrength, kTicket, "Ordered Strength (MPa)"},
      {kOrderedSlump, kTicket, "Ordered Slump (mm)"},
      {kOrderedAir, kTicket, "Ordered Air (%)"},
      {kMaxAggSize, kTicket, "Max. Agg. Size (mm)"},
      {kCementType, kTicket, "Cement Type"},
      {kWinterHeat, kTicket, "Winter Heat"},
      {kTicketOther, kTicket, "Other"},
      {kMeasuredSlump, kFieldTests, "Measured Slump(mm)"},
      {kMeasuredAir, kFieldTests, "Measured Air(%)"},
      {kMaterialTemp, kFieldTests, "Material Temp(\u00b0C)"},
      {kAirTemp, kFieldTests, "Air Temp(\u00b0C)"},
      {kPlasticDensity, kFieldTests, "Plastic Density (kg/m\u00b3)"},
      {kHardenedDensity, kFieldTests, "Hardened Density (kg/m\u00b3)"},
      {kFieldWaterAdded, kFieldTests, "Water Added"},
      {kAeaAdded, kFieldTests, "AEA Added"},
      {kSlumpBeforeSp, kFieldTests, "Slump Before SP (mm)"},
      {kElement, kFieldTests, "Element"},
      {kLocation, kFieldTests, "Location"},
      {kCuringConditions, kFieldTests, "Curing Conditions"},
      {kCuringTempMin, kFieldTests, "Min."},
      {kCuringTempMax, kFieldTests, "Max."},
      {kMould, kFieldTests, "Mould"},
      {kSpecStrength, kSpecifications, "Strength"},
      {kSpecDays, kSpecifications, "# of Days"},
      {kSpecAir, kSpecifications, "Air (%)"},
      {kSpecSlump, kSpecifications, "Slump (mm)"},
      {kCementContent, kSpecifications, "Cement Content"},
      {kPozzolanContent, kSpecifications, "Pozzolan Content"},
      {kPozzolanType, kSpecifications, "Pozzolan Type"},
      {kAdmixture, kSpecifications, "Admixture"},
      {kClassOfConcrete, kSpecifications, "Class of Concrete"},
      {kSpecOther, kSpecifications, "Other"},
      {kCylinderCure, kComments, "Cylinder Cure"},
      {kPlacement, kComments, "Placement"},
      {kReviewBy, kComments, "Review By"},
      {kDeviation, kComments, "Deviation"},
  }};
  return fields;
}

const FieldInfo& InfoOf(Field field) {
  // The enumerator's value is the array index, so field must be one of the kFieldCount
  // enumerators.
  return AllFields()[static_cast<std::size_t>(field)];
}

std::string_view BoxTitle(FieldBox box) {
  switch (box) {
    case FieldBox::kTicket:
      return " Ticket Information ";
    case FieldBox::kFieldTests:
      return "Field Test Data";
    case FieldBox::kSpecifications:
      return "Specifications";
    case FieldBox::kComments:
      return "Additional Comments";
  }
  // Reached only by a value outside the four enumerators, which gets an empty title.
  return "";
}

}  // namespace qx::concrete
