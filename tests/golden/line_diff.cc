/*
 * Builds a short, unified-style line difference for golden-test failure messages. Both texts are
 * split into lines, and a longest-common-subsequence table turns them into an edit script of kept,
 * removed and added lines. UnifiedDiff gathers the changed steps into hunks with context lines and
 * headers that count each text's lines. It stops after max_changed changed lines and sums up the
 * rest in one line. Time and memory grow with the product of the two line counts.
 */
#include "golden/line_diff.h"

#include <algorithm>
#include <vector>

namespace qx::testing {
namespace {

// Splits at '\n' only, so any '\r' stays in a line. "a\n\nb" gives "a", "", "b"; a final newline
// adds no empty line, and an empty text gives no lines.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

struct Step {
  char kind;  // ' ', '-' or '+'
  std::string_view line;
  // These are the positions in each text when the step is taken; the hunk header uses those of its
  // first step.
  int old_line;  // 0-based numbers of the line in each text (next line for '+'/'-')
  int new_line;
};

// The edit script of a longest common subsequence.
std::vector<Step> EditScript(const std::vector<std::string_view>& a,
                             const std::vector<std::string_view>& b) {
  const std::size_t n = a.size();
  const std::size_t m = b.size();
  // Row n and column m stay 0, the length for an empty suffix.
  std::vector<int> common((n + 1) * (m + 1), 0);  // common[i][j]: of a[i..] and b[j..]
  const auto at = [m](std::size_t i, std::size_t j) { return i * (m + 1) + j; };
  // The table is filled from the ends backwards, so the cells for i + 1 and j + 1 are ready before
  // they are needed.
  for (std::size_t i = n; i-- > 0;) {
    for (std::size_t j = m; j-- > 0;) {
      common[at(i, j)] = a[i] == b[j] ? common[at(i + 1, j + 1)] + 1
                                      : std::max(common[at(i + 1, j)], common[at(i, j + 1)]);
    }
  }
  std::vector<Step> steps;
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < n || j < m) {
    const int ii = static_cast<int>(i);
    const int jj = static_cast<int>(j);
    // Equal lines are always kept. Otherwise a removal is taken when it keeps at least as long a
    // common subsequence, so within a change the '-' lines come before the '+' lines.
    if (i < n && j < m && a[i] == b[j]) {
      steps.push_back({' ', a[i], ii, jj});
      ++i;
      ++j;
    } else if (i < n && (j == m || common[at(i + 1, j)] >= common[at(i, j + 1)])) {
      steps.push_back({'-', a[i], ii, jj});
      ++i;
    } else {
      steps.push_back({'+', b[j], ii, jj});
      ++j;
    }
  }
  return steps;
}

}  // namespace

std::string UnifiedDiff(std::string_view expected, std::string_view actual,
                        std::string_view expected_name, std::string_view actual_name, int context,
                        int max_changed) {
  const std::vector<Step> steps = EditScript(Lines(expected), Lines(actual));
  const auto changed = [](const Step& step) { return step.kind != ' '; };
  const auto total_changed = std::count_if(steps.begin(), steps.end(), changed);
  if (total_changed == 0) return "";

  std::string out =
      "--- " + std::string(expected_name) + "\n+++ " + std::string(actual_name) + "\n";
  const int count = static_cast<int>(steps.size());
  int shown_changed = 0;
  int k = 0;
  while (k < count && shown_changed < max_changed) {
    // The next change, and the hunk around it: changes closer than twice the
    // context join it.
    while (k < count && !changed(steps[static_cast<std::size_t>(k)]))
      ++k;
    if (k == count) break;
    // A hunk opens up to `context` steps before its first change.
    const int begin = std::max(0, k - context);
    int end = k;
    int quiet = 0;
    // The scan stops after more than twice `context` unchanged steps. With context 3, a change
    // after 6 quiet steps joins this hunk, while one after 7 starts a new hunk whose leading
    // context cannot overlap this one's trailing context.
    for (int e = k; e < count && quiet <= 2 * context; ++e) {
      if (changed(steps[static_cast<std::size_t>(e)])) {
        end = e + 1;
        quiet = 0;
      } else {
        ++quiet;
      }
    }
    end = std::min(count, end + context);

    int old_count = 0;
    int new_count = 0;
    // Kept lines count in both texts, '-' lines only in the expected text and '+' lines only in
    // the actual text.
    for (int e = begin; e < end; ++e) {
      const char kind = steps[static_cast<std::size_t>(e)].kind;
      if (kind != '+') ++old_count;
      if (kind != '-') ++new_count;
    }
    const Step& first = steps[static_cast<std::size_t>(begin)];
    out += "@@ -" + std::to_string(first.old_line + 1) + "," + std::to_string(old_count) + " +" +
           std::to_string(first.new_line + 1) + "," + std::to_string(new_count) + " @@\n";
    for (int e = begin; e < end; ++e) {
      const Step& step = steps[static_cast<std::size_t>(e)];
      // Once max_changed changed lines have been shown, output stops at the next change; the outer
      // loop then ends as well.
      if (changed(step) && shown_changed == max_changed) break;
      if (changed(step)) ++shown_changed;
      out += step.kind;
      out += std::string(step.line) + "\n";
    }
    // The search for the next change resumes after this hunk's trailing context.
    k = end;
  }
  // For example, with 30 changed lines and the default limit of 24, this adds "... and 6 more
  // changed lines".
  if (shown_changed < total_changed) {
    out += "... and " + std::to_string(total_changed - shown_changed) + " more changed lines\n";
  }
  return out;
}

}  // namespace qx::testing
