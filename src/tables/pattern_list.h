// The soil, sample and fill pattern lists of the borehole log: small text
// files of the configs folder pairing what the user picks ("SAND") with the
// picture file the log stores and draws ("soil2.bmp"), and the in-memory
// lists built from them. The pictures are found here as files; decoding them
// is the drawing's and the windows' business.
//
// On disk (soils.txt, samples.txt, fills.txt): Windows-1252 text, CR LF, one
// entry a line: the description, a comma, the file name.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

enum class PatternKind { kSoils, kSamples, kFills };

// "soils.txt", "samples.txt" or "fills.txt".
std::string_view PatternListFileName(PatternKind kind);
// The entries written to a list file that is missing, in their given order.
const std::vector<std::string>& BuiltInPatternLines(PatternKind kind);
// The folder of extra pictures beside the list ("soils images"), kept in the
// workspace's images folder.
std::string PatternFolderName(PatternKind kind);

struct PatternEntry {
  std::string description;
  std::string file_name;
  std::string picture_path;  // the picture file the entry draws

  friend bool operator==(const PatternEntry&, const PatternEntry&) = default;
};

// The description is the text before the first comma, the file name the rest
// with blanks and tabs at both ends removed. A line without a comma has an
// empty file name.
PatternEntry ParsePatternLine(std::string_view line);

// A list kept sorted alphabetically without regard to case; a line equal to
// one already present (ignoring case) is not added again, nor is an empty
// line or a lone comma (an empty row of the list editor).
class SortedPatternLines {
 public:
  void Add(std::string_view line);
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

// What reading a list file gives: its sorted lines, and the bytes to store
// when the file was missing (the built-in entries, sorted).
struct PatternListRead {
  std::vector<std::string> lines;
  std::optional<std::string> file_to_write;
};

// `file_bytes` is the list file (nullopt when missing); `folder_pictures` the
// "*.bmp" names found in the list's picture folder, which add entries
// "name,<folder>\name.bmp" that are not written to the file.
PatternListRead ReadPatternList(PatternKind kind, const std::optional<std::string>& file_bytes,
                                const std::vector<std::string>& folder_pictures);

// The list file's bytes for the given lines (UTF-8 in, Windows-1252 out).
std::string PatternListBytes(const std::vector<std::string>& lines);

// Finds the picture file of a list entry's file name; nullopt when there is
// none.
using PictureFinder = std::function<std::optional<std::string>(std::string_view file_name)>;

struct PatternList {
  std::vector<PatternEntry> entries;
};

// An entry for each line whose picture is found: first the built-in picture
// named like the file name's part before the first "." (lower case), then
// the file of that name in the images folder. A line without a picture gives
// no entry and a message "Cannot open file " + the path looked for.
struct BuiltPatternList {
  PatternList list;
  std::vector<std::string> messages;
};
BuiltPatternList BuildPatternList(const std::vector<std::string>& lines,
                                  const PictureFinder& built_in, const PictureFinder& in_images,
                                  std::string_view images_folder_text);

// The first entry whose file name equals `file_name` exactly (case counts).
const PatternEntry* FindPattern(const PatternList& list, std::string_view file_name);

// The built-in picture name of a file name: its part before the first ".",
// in lower case ("soil0.BMP" -> "soil0").
std::string BuiltInPictureName(std::string_view file_name);

}  // namespace qx
