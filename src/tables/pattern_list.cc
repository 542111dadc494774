/*
 * Reads, sorts, writes and resolves the soil, sample and fill pattern lists. ReadPatternList takes
 * the list file, or the built-in lines when it is missing, adds the pictures of the kind's images
 * folder, and passes everything through SortedPatternLines, which keeps one case-insensitive copy
 * of each line in order. BuildPatternList turns those lines into entries whose pictures can be
 * found, built-in pictures first. PatternListBytes writes lines back as Windows-1252 with CR LF,
 * dropping the same empty and lone-comma lines that Add refuses.
 */
#include "tables/pattern_list.h"

#include <algorithm>

#include "core/base/text_encoding.h"
#include "core/base/text_util.h"

namespace qx {
namespace {

// Each line is a description, a comma and a file name; the fills list repeats the first five soil
// lines.
const std::vector<std::string> kSoils = {"CLAY,soil0.BMP",
                                         "SILT,soil1.bmp",
                                         "SAND,soil2.bmp",
                                         "GRAVEL,soil3.bmp",
                                         "COBBLESTONE,soil4.bmp",
                                         "TILL-oxidized,soil5.bmp",
                                         "TILL-unoxidixed,soil6.bmp",
                                         "TOPSOIL OR ORGANIC SOIL,soil7.bmp",
                                         "PEAT,soil8.bmp",
                                         "FILL-undifferentiated,soil9.bmp",
                                         "CLAY SHALE,soil10.bmp",
                                         "SANDSTONE,soil11.bmp",
                                         "MUDSTONE,soil12.bmp",
                                         "BEDROCK-undifferentiated,soil13.bmp"};
const std::vector<std::string> kSamples = {"Disturbed,sample0.bmp",  "Undisturbed,sample1.bmp",
                                           "Core,sample2.bmp",       "No Recovery,sample3.bmp",
                                           "SPT Sample,sample4.bmp", "A- Casing,sample5.bmp",
                                           "Bag Sample,sample6.bmp"};
const std::vector<std::string> kFills = {"CLAY,soil0.BMP", "SILT,soil1.bmp", "SAND,soil2.bmp",
                                         "GRAVEL,soil3.bmp", "COBBLESTONE,soil4.bmp"};

// Alphabetical without regard to case; equal texts in other cases are one.
bool LessIgnoringCase(std::string_view a, std::string_view b) {
  // Both texts are lowered again on every comparison the binary search makes.
  return ToLowerAscii(a) < ToLowerAscii(b);
}

}  // namespace

std::string_view PatternListFileName(PatternKind kind) {
  switch (kind) {
    case PatternKind::kSoils:
      return "soils.txt";
    case PatternKind::kSamples:
      return "samples.txt";
    case PatternKind::kFills:
      return "fills.txt";
  }
  // Reached only for a value outside the three enumerators, which falls back to the soils list.
  return "soils.txt";
}

const std::vector<std::string>& BuiltInPatternLines(PatternKind kind) {
  switch (kind) {
    case PatternKind::kSoils:
      return kSoils;
    case PatternKind::kSamples:
      return kSamples;
    case PatternKind::kFills:
      return kFills;
  }
  return kSoils;
}

std::string PatternFolderName(PatternKind kind) {
  std::string_view name = PatternListFileName(kind);
  // Every list file name ends in ".txt", so cutting four characters gives, for example, "soils
  // images".
  name.remove_suffix(4);  // ".txt"
  return std::string(name) + " images";
}

PatternEntry ParsePatternLine(std::string_view line) {
  PatternEntry entry;
  const auto comma = line.find(',');
  // substr with npos takes the whole line, so a line without a comma is all description; unlike
  // the file name, the description is not trimmed.
  entry.description = std::string(line.substr(0, comma));
  if (comma != std::string_view::npos)
    entry.file_name = std::string(TrimBlanks(line.substr(comma + 1)));
  return entry;
}

void SortedPatternLines::Add(std::string_view line) {
  // The test is made on the trimmed line, but the line is stored untrimmed.
  if (TrimBlanks(line).empty() || TrimBlanks(line) == ",") return;
  // lower_bound gives the first line not below the new one, so a case-insensitive equal line can
  // only sit right there; otherwise inserting at that place keeps the order.
  const auto at = std::lower_bound(
      lines_.begin(), lines_.end(), line,
      [](const std::string& a, std::string_view b) { return LessIgnoringCase(a, b); });
  if (at != lines_.end() && EqualsIgnoreCase(*at, line)) return;
  lines_.insert(at, std::string(line));
}

PatternListRead ReadPatternList(PatternKind kind, const std::optional<std::string>& file_bytes,
                                const std::vector<std::string>& folder_pictures) {
  SortedPatternLines sorted;
  PatternListRead read;
  if (file_bytes) {
    // An existing file is used as it is: the built-in lines are not added and nothing is written
    // back.
    for (const std::string& line : SplitLines(Cp1252ToUtf8(*file_bytes)))
      sorted.Add(line);
  } else {
    for (const std::string& line : BuiltInPatternLines(kind))
      sorted.Add(line);
    // The bytes are taken before the folder pictures are added, so picture lines never reach the
    // file.
    read.file_to_write = PatternListBytes(sorted.lines());
  }
  const std::string folder = PatternFolderName(kind);
  for (const std::string& picture : folder_pictures) {
    std::string_view stem = picture;
    // Only a ".bmp" ending, in any case, is cut for the description: "cliff.BMP" gives
    // "cliff,soils images\cliff.BMP"; a name of just ".bmp" keeps it.
    if (stem.size() > 4 && EqualsIgnoreCase(stem.substr(stem.size() - 4), ".bmp"))
      stem.remove_suffix(4);
    sorted.Add(std::string(stem) + "," + folder + "\\" + picture);
  }
  read.lines = sorted.lines();
  return read;
}

std::string PatternListBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    // Same rule as Add, so empty editor rows are not written as empty lines.
    if (TrimBlanks(line).empty() || TrimBlanks(line) == ",") continue;
    bytes += Utf8ToCp1252(line);
    bytes += "\r\n";
  }
  return bytes;
}

std::string BuiltInPictureName(std::string_view file_name) {
  // Without a dot, find gives npos and the whole name is taken; an empty file name gives an empty
  // picture name.
  return ToLowerAscii(file_name.substr(0, file_name.find('.')));
}

BuiltPatternList BuildPatternList(const std::vector<std::string>& lines,
                                  const PictureFinder& built_in, const PictureFinder& in_images,
                                  std::string_view images_folder_text) {
  BuiltPatternList built;
  for (const std::string& line : lines) {
    PatternEntry entry = ParsePatternLine(line);
    std::optional<std::string> picture;
    // The built-in finder is asked even for an empty file name; the images folder only for a
    // non-empty one.
    if (built_in) picture = built_in(BuiltInPictureName(entry.file_name));
    if (!picture && in_images && !entry.file_name.empty()) picture = in_images(entry.file_name);
    if (!picture) {
      // The folder text and the file name are joined directly, with no separator added.
      built.messages.push_back("Cannot open file " + std::string(images_folder_text) +
                               entry.file_name);
      continue;
    }
    entry.picture_path = *picture;
    built.list.entries.push_back(std::move(entry));
  }
  return built;
}

const PatternEntry* FindPattern(const PatternList& list, std::string_view file_name) {
  for (const PatternEntry& entry : list.entries) {
    if (entry.file_name == file_name) return &entry;
  }
  return nullptr;
}

}  // namespace qx
