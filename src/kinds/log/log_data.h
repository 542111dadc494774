// A borehole log: its six data grids (row 0 holds the titles) and single
// fields. Every value is text, as typed; the drawing reads the numbers.
#pragma once

#include <optional>
#include <string>

#include "core/base/grid.h"
#include "kinds/log/log_layout.h"

namespace qx::borehole {

// Moisture, limits, shear and SPT grid.
enum MoistureCol { kMDepth = 0, kMMoisture, kMPlastic, kMLiquid, kMShear, kMSpt, kMoistureCols };
enum SampleCol { kSDepth = 0, kSId, kSSymbol, kSBlows, kSOther, kSampleCols };
enum SoilCol { kLDepthTo = 0, kLUsc, kLPattern, kLDescription, kSoilCols };
enum VapourCol { kVDepth = 0, kVPpm, kVapourCols };
enum WellCol { kWDepthTo = 0, kWFill, kWellCols = 5 };
enum CommentCol { kCDepth = 0, kCComment, kCommentCols };

inline constexpr const char* kDefaultSolidPipeComment = "50 mm solid schd. 40 PVC";
inline constexpr const char* kDefaultSlottedPipeComment =
    "50 mm 0.01\" horzontally slotted schd. 40 PVC";

// Workspace options kept in logoptions.txt.
struct LogOptions {
  std::string spt_height;
  std::string solid_pipe_comment = kDefaultSolidPipeComment;
  std::string slotted_pipe_comment = kDefaultSlottedPipeComment;
  friend bool operator==(const LogOptions&, const LogOptions&) = default;
};

struct LogData {
  LogData();

  Grid moisture;
  Grid samples;
  Grid soils;
  Grid vapours;
  Grid well;
  Grid comments;

  std::string water_level;
  std::string water_date;
  std::string plate_number;
  std::string slot_depth;
  std::string top_of_casing;
  bool two_pages = false;
  bool join_values = true;
  bool join_limits = true;
  bool print_well_comments = true;
  bool water_in_well = false;

  LogOptions options;
  LogLayout layout;

  friend bool operator==(const LogData&, const LogData&) = default;
};

// Empties the six grids to one data row and the document's single fields
// (File > New); options, layout and check boxes stay.
void ResetLogDocument(LogData& data);

// logoptions.txt: SPT height, solid and slotted pipe comments. A missing file
// sets only the two comments, to their defaults.
LogOptions ReadLogOptions(const std::optional<std::string>& bytes, LogOptions current);
std::string LogOptionsBytes(const LogOptions& options);

}  // namespace qx::borehole
