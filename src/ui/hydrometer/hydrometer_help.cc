/*
 * Shows the hydrometer calculation notes in a non-modal, scrollable window. The window holds a
 * fixed list of paragraphs, each placed in its own read-only text box, so adding a string to the
 * list adds a box. ShowHydrometerHelp creates a fresh window on each call, and the window frees
 * itself when closed.
 */
#include "ui/hydrometer/hydrometer_help.h"

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace qx::ui {
namespace {

// Each entry becomes one read-only box, shown in this order.
constexpr const char* kHelpTexts[] = {
    "The corrected reading shall conist of the following. There are four correction methods, "
    "which can be used together, separately or not at all. The composite correction can be any "
    "straight line equation, as determined using a spreadsheet or other means. The meniscus "
    "correction and dispersing agent correction can be used or left blank; the composite or table "
    "methods can account for these. The temperature correction is any table of two or more "
    "temperature correction values. So the corrected reading shall be the sum of the actual "
    "reading and all of the correction factors from the various methods used.",
    "The K value is taken from table 3 in ASTM D422-63 based on the temperature and the specific "
    "gravity. Assure that all temperatures are entered in degrees Celsius.",
    "The L value is taken from Table 2 in ASTM D422-63 based on the actual hydrometer reading, not "
    "the corrected reading. However the meniscus correction, if one is entered, is added to the "
    "actual reading, before taking the corresponding L value from the table. The hydrometer can "
    "be a 151H or 152H hydrometer. ",
    "The particle diameter is based on K, L and the time elapsed as follows. The L value is "
    "divided by the time elapsed. The square root of that is then multiplied by the K value.",
    "The percent finer is derived as follows for the 151H Hydrometer. ( (100000 / W ) * (G / (G - "
    "1))) * (Rc - 1)) Where G is the specific gravity. Rc is the corrected reading. W is derived "
    "from the weight of the sample. This weight is corrected for hygroscopic moisture, if the "
    "data is entered. Then the weight is divided by the final percent passing in the sieve "
    "analysis portion of the test. Then the weight is multiplied by 100 for the final W value. "
    "Please review sample hydrometer reports provided with Quarnix installation files to "
    "familiarize with the sieve analysis portion. Be sure to leave a blank row between the "
    "protions of a split sieve.",
    "The percent finer is derived as follows for the 152H Hydrometer. Ra/W * 100 Where R is the "
    "corrected reading. a is the specific gravity correction taken from Table 1 in ASTM D422-63. "
    "W is derived from the weight of the sample. This weight is corrected for hygroscopic "
    "moisture, if the data is entered. Then the weight is divided by the final percent passing in "
    "the sieve analysis portion of the test. Then the weight is multiplied by 100 for the final W "
    "value. ",
    // Said here so that a result checked by hand against a printed copy of
    // the standard is not taken for an error.
    "Two cells of Table 3 as printed in ASTM D422-63 are misprints: 16 \u00B0C at a specific "
    "gravity of 2.45 (printed 0.01510) and 28 \u00B0C at 2.70 (printed 0.01255) break the steady "
    "fall of their columns. K is taken there from the table's own formula, 0.01531 and 0.01226. "
    "K is left empty, and marked red, for a specific gravity below 2.45 (the table starts there); "
    "above 2.85 it is 0 and marked red, and no diameter is given.",
};

}  // namespace

// `parent` owns the dialog. WA_DeleteOnClose deletes it when it is closed, so repeated calls open
// separate windows and none of them outlives its closing.
void ShowHydrometerHelp(QWidget* parent) {
  auto* window = new QDialog(parent);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle("Hydrometer Help");
  window->resize(640, 560);
  auto* layout = new QVBoxLayout(window);
  auto* note = new QLabel(
      "Text is word-wrapped, so please resize the window as needed to avoid awkward placement of "
      "line breaks.",
      window);
  // Wrapping lets the note follow the window width instead of widening the dialog.
  note->setWordWrap(true);
  layout->addWidget(note);
  auto* area = new QScrollArea(window);
  // Lets the inner widget stretch to the area's width, so the boxes resize together with the
  // window.
  area->setWidgetResizable(true);
  auto* boxes = new QWidget(area);
  auto* boxes_layout = new QVBoxLayout(boxes);
  for (const char* text : kHelpTexts) {
    // fromUtf8 decodes escaped non-ASCII characters, such as the degree sign, when the narrow
    // literal is UTF-8 encoded.
    auto* box = new QPlainTextEdit(QString::fromUtf8(text), boxes);
    box->setReadOnly(true);
    // Keeps each box tall enough to read when many boxes share the scroll area.
    box->setMinimumHeight(90);
    boxes_layout->addWidget(box);
  }
  area->setWidget(boxes);
  layout->addWidget(area, 1);
  // show rather than exec: the call returns at once, and the page stays usable while the help
  // window is open.
  window->show();
}

}  // namespace qx::ui
