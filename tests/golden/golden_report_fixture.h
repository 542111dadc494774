// Golden listings of the report bodies: each body is drawn for a fixed test,
// through the program's own report run and recording, over a copy of the
// example workspace (its settings, fonts, disclaimers and pictures), with a
// fixed locale, a fixed today and fixed text metrics. The recorded pages are
// listed one drawing operation a line (see report_listing.h) and compared
// with the listing stored beside this file; a failure shows the first
// differing lines.
//
// A layout change made on purpose is taken over by writing the listings
// again instead of comparing them:
//
//   QX_UPDATE_GOLDEN=1 build/bin/golden_tests
//
// then reviewing the change of the .txt files with git diff. Each kind has
// its own <kind>_report_golden_test.cc with its cases and listing files.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/date.h"
#include "core/base/locale.h"
#include "core/headings/heading_slots.h"
#include "core/report/report_run.h"
#include "golden/fixed_metrics_recorder.h"
#include "golden/line_diff.h"
#include "golden/report_listing.h"
#include "session/session.h"
#include "support/workspace_copy.h"

namespace qx::testing {

struct GoldenCase {
  const char* listing;    // file name of the stored listing, without ".txt"
  const char* data_file;  // the test, a file of the example workspace
  PageOrientation orientation = PageOrientation::kPortrait;
  int remark_lines = 0;  // when not 0, the test's remarks replaced by this many lines
};

inline std::string RemarkLines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) {
    text += "Remark " + std::to_string(i) +
            ": the portion retained on 4.75 mm was washed and dried again.\r\n";
  }
  return text;
}

inline std::filesystem::path ListingPath(const GoldenCase& golden) {
  return std::filesystem::path(QX_GOLDEN_DIR) / (std::string(golden.listing) + ".txt");
}

inline bool UpdateRequested() {
  const char* update = std::getenv("QX_UPDATE_GOLDEN");
  return update != nullptr && std::string(update) == "1";
}

// The stored listing, with line ends as a checkout may have turned them.
inline std::optional<std::string> ReadListing(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  std::string text = bytes.str();
  std::erase(text, '\r');
  return text;
}

class GoldenReportTest : public ::testing::Test {
 protected:
  GoldenReportTest() { SetTodayForTesting(Date{2024, 6, 3}); }
  ~GoldenReportTest() override { SetTodayForTesting(std::nullopt); }

  // The report of the case's test as the Report page would draw it.
  std::string RecordListing(const GoldenCase& golden) {
    Session session(workspace_.folder());
    const OpenOutcome opened = session.document().Open(workspace_.File(golden.data_file));
    EXPECT_EQ(opened.result, OpenOutcome::Result::kOpened) << golden.data_file;
    if (golden.remark_lines > 0) {
      session.document().headings().SetText(kRemarksSlot, RemarkLines(golden.remark_lines));
    }
    std::vector<std::string> messages;
    ReportInputs inputs = session.MakeReportInputs();
    inputs.show_message = [&messages](std::string_view text) { messages.emplace_back(text); };

    FixedMetricsRecorder device(golden.orientation);
    ReportCanvas canvas(device);
    ReportRun run(canvas, inputs);
    run.Run();
    return ListReport(device.TakeReport(), inputs.fonts, messages);
  }

  // Records the case's report and compares it with its stored listing (or
  // writes the listing when asked to).
  void ExpectStoredListing(const GoldenCase& golden) {
    const std::string actual = RecordListing(golden);
    const std::filesystem::path path = ListingPath(golden);
    if (UpdateRequested()) {
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out << actual;
      ASSERT_TRUE(out.good()) << "cannot write " << path;
      GTEST_SKIP() << "wrote " << path;
    }
    const std::optional<std::string> expected = ReadListing(path);
    ASSERT_TRUE(expected) << "no stored listing " << path
                          << "; write it with QX_UPDATE_GOLDEN=1 and review it";
    if (*expected != actual) {
      ADD_FAILURE() << "the report is drawn differently from its stored listing (if the change is "
                       "meant, write the listings again with QX_UPDATE_GOLDEN=1)\n"
                    << UnifiedDiff(*expected, actual, path.filename().string(), "drawn");
    }
  }

  ScopedLocale locale_{Locale::EnglishUnitedStates()};
  WorkspaceCopy workspace_;
};

}  // namespace qx::testing
