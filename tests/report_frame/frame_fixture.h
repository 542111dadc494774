// A document, a recording device and the report inputs for the page frame
// tests. The default fonts make the geometry easy to follow: Title 18 pt
// (0.18 in a character, lines 0.3 in), System and User Text 10 pt (0.1 in a
// character, lines 1/6 in), Address and Disclaimer 8 pt (lines 0.1333 in).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/document/document.h"
#include "core/report/page_frame.h"
#include "core/report/report_run.h"
#include "kinds/all_kinds.h"
#include "support/fake_device.h"

namespace qx::testing {

// A kind page whose report body is given by the test.
class BodyPage final : public KindPage {
 public:
  BodyPage(TestKind kind, std::function<void(ReportRun&)> body)
      : KindPage(NoWorkspaceContext()), kind_(kind), body_(std::move(body)) {}
  TestKind Kind() const override { return kind_; }
  void Reset() override {}
  void PrintReportBody(ReportRun& run) const override {
    if (body_) body_(run);
  }

 private:
  TestKind kind_;
  std::function<void(ReportRun&)> body_;
};

inline std::vector<std::unique_ptr<KindPage>> PagesWithBody(TestKind kind,
                                                            std::function<void(ReportRun&)> body) {
  auto pages = CreateKindPages(NoWorkspaceContext());
  pages[static_cast<std::size_t>(kind)] = std::make_unique<BodyPage>(kind, std::move(body));
  return pages;
}

inline constexpr double kSystemLine = 10.0 / 72 * 1.2;
inline constexpr double kNameLine = 18.0 / 72 * 1.2;
inline constexpr double kAddressLine = 8.0 / 72 * 1.2;

class FrameTest : public ::testing::Test {
 protected:
  explicit FrameTest(
      PageOrientation orientation = PageOrientation::kPortrait,
      std::vector<std::unique_ptr<KindPage>> pages = CreateKindPages(NoWorkspaceContext()))
      : device(orientation), document(std::move(pages)) {}

  void Select(TestKind kind) { document.SelectKind(kind, Document::Selection::kFromMenu); }
  void SetHeading(int slot, std::string text) {
    document.headings().SetText(slot, std::move(text));
  }

  ReportInputs Inputs() {
    ReportInputs in;
    in.document = &document;
    in.company_text = "Lab Co\r\n";
    in.show_message = [this](std::string_view text) { messages.emplace_back(text); };
    return in;
  }

  // Runs only the start values and the page head.
  ReportRun& Head(const ReportInputs& in) {
    run = std::make_unique<ReportRun>(canvas, in);
    run->SetStartValues();
    PrintPageHead(*run);
    return *run;
  }
  ReportRun& Head() { return Head(Inputs()); }

  // The whole run.
  ReportRun& Run(const ReportInputs& in) {
    run = std::make_unique<ReportRun>(canvas, in);
    run->Run();
    return *run;
  }
  ReportRun& Run() { return Run(Inputs()); }

  DrawnText Text(std::string_view text) const {
    const auto found = device.Find(text);
    EXPECT_TRUE(found) << "not drawn: " << text;
    return found.value_or(DrawnText{});
  }
  bool Drawn(std::string_view text) const { return device.Find(text).has_value(); }

  FakeDevice device;
  ReportCanvas canvas{device};
  Document document;
  std::unique_ptr<ReportRun> run;
  std::vector<std::string> messages;
};

}  // namespace qx::testing
