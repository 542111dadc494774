// The log data file (".bor"; older ".log" files are read the same way).
//
// On disk (Windows-1252, CR LF): the headings section (lines 11 and 12
// empty); the moisture grid as a grid block of four cells a row, the fourth
// joining liquid limit, shear strength and SPT with "/" ("45/0.5/12",
// "45//12", "/0.5", "61"); grid blocks of samples (5), soil types (4),
// vapours (2), well construction (5) and comments (2); every block all rows
// from row 1 and closed by "||"; value lines hole depth (slot 14), ground
// elevation (slot 6), top of casing, slotted pipe depth, water level, date,
// plate number; the line "layout" and the 48 layout lines. Older files end
// after the ground elevation or the plate number.
#pragma once

#include <string>

#include "core/files/text_file_reader.h"
#include "core/headings/heading_slots.h"
#include "kinds/log/log_data.h"

namespace qx::borehole {

inline constexpr int kHoleDepthSlot = 14;
inline constexpr int kGroundElevationSlot = 6;

std::string WriteLogFile(const HeadingTexts& headings, const LogData& data);

// Reads everything after the headings section. The layout is replaced only
// when the file carries one.
void ReadLogBody(TextFileReader& reader, HeadingTexts& headings, LogData& data);

// The liquid-limit cell as stored, and back into liquid limit, shear and SPT.
std::string JoinLimitCell(const std::string& liquid, const std::string& shear,
                          const std::string& spt);
struct SplitLimits {
  std::string liquid;
  std::string shear;
  std::string spt;
};
SplitLimits SplitLimitCell(const std::string& cell);

}  // namespace qx::borehole
