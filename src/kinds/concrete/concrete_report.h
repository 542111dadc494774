// The concrete report's body: the table of cylinders with the fracture-type
// pictures, and the lower area with the specified properties, ticket, field tests
// and comments, its own signature line, disclaimer and certification logo.
#pragma once

#include <string>
#include <string_view>

#include "core/report/report_run.h"
#include "kinds/concrete/concrete_data.h"
#include "kinds/concrete/concrete_options.h"

namespace qx::concrete {

void PrintConcreteReportBody(ReportRun& run, const ConcreteData& data,
                             const ConcreteOptions& options);

// "30 MPa" (any case of "MPa") and "28" give "30 MPa @ 28 days"; no strength
// gives "".
std::string SpecifiedStrengthText(std::string_view strength, std::string_view days);

}  // namespace qx::concrete
