/*
 * Builds the JSON that `quarnix-cli show` prints: the kind's name or null, the file name, heading
 * texts keyed by slot number, and, only when the document has a kind, that kind page's named
 * fields and grids. ordered_json keeps keys in insertion order, so the output follows the slot
 * order and the page's field and grid order.
 */
#include "cli/document_json.h"

namespace qx {

nlohmann::ordered_json DocumentJson(const Document& document) {
  nlohmann::ordered_json json;
  json["kind"] = document.kind()
                     ? nlohmann::ordered_json(std::string(InfoOf(*document.kind()).name))
                     : nlohmann::ordered_json(nullptr);
  json["file"] = document.file_name();

  nlohmann::ordered_json headings = nlohmann::ordered_json::object();
  for (const auto* slots : {&OneLineSlots(), &MemoSlots()}) {
    for (int slot : *slots)
      headings[std::to_string(slot)] = document.headings().Text(slot);
  }
  // The two fields of the block that only a concrete test shows.
  if (document.kind() == TestKind::kConcrete) {
    headings["cylinders"] = document.headings().cylinders();
    headings["weather"] = document.headings().weather();
  }
  json["headings"] = headings;

  nlohmann::ordered_json fields = nlohmann::ordered_json::object();
  nlohmann::ordered_json grids = nlohmann::ordered_json::object();
  if (document.kind()) {
    const KindPage& page = document.page(*document.kind());
    for (const NamedField& field : page.Fields())
      fields[field.name] = field.text;
    for (const NamedGrid& named : page.Grids()) {
      const Grid& grid = *named.grid;
      nlohmann::ordered_json rows = nlohmann::ordered_json::array();
      // Row 0 holds the column titles and goes out as "titles"; data rows start at 1, so a grid
      // with a single row gives an empty "rows" array.
      for (int row = 1; row < grid.RowCount(); ++row)
        rows.push_back(grid.Row(row));
      grids[named.name] = {{"titles", grid.Row(0)}, {"rows", rows}};
    }
  }
  json["fields"] = fields;
  json["grids"] = grids;
  return json;
}

}  // namespace qx
