// The report run: start values, the kind's body between head and foot, the
// Proctor body's error, kinds with their own foot, the signature picture and
// the certification logo.
#include "core/report/report_run.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "report_frame/frame_fixture.h"
#include "support/temp_folder.h"

namespace qx {
namespace {

using testing::FrameTest;
using testing::PagesWithBody;
using testing::TempFolder;

TEST_F(FrameTest, StartValues) {
  struct Case {
    TestKind kind;
    bool imperial;
    std::string depth_unit;
    double signature_y;
  };
  const Case cases[] = {
      {TestKind::kSieve, false, "", 9.75},
      {TestKind::kLog, false, " meters", 10.5},
      {TestKind::kLog, true, " feet", 10.5},
  };
  for (const Case& c : cases) {
    Select(c.kind);
    ReportInputs in = Inputs();
    in.imperial = c.imperial;
    ReportRun r(canvas, in);
    r.SetStartValues();
    const ReportRunValues& v = r.values();
    EXPECT_EQ(v.log_depth_unit, c.depth_unit);
    EXPECT_DOUBLE_EQ(v.signature_box.y, c.signature_y);
    EXPECT_DOUBLE_EQ(v.signature_box.x, 8.5 - 2.75);
    EXPECT_DOUBLE_EQ(v.signature_box.width, 1.0);
    EXPECT_DOUBLE_EQ(v.signature_box.height, 0.4);
    EXPECT_DOUBLE_EQ(v.right_edge, 8.0);
    EXPECT_DOUBLE_EQ(v.usable_width, 7.5);
    EXPECT_DOUBLE_EQ(v.usable_height, 10.0);
    EXPECT_DOUBLE_EQ(v.foot_top, 8.25);
    EXPECT_DOUBLE_EQ(v.proctor_chart_left, 4.5);
    EXPECT_DOUBLE_EQ(v.right_column_edge, 5.5);
    EXPECT_EQ(v.justification_word, "RIGHT");
  }
}

// The body callback is handed to PagesWithBody for the kind, so the run calls it between the head
// and the foot.
class BodyRunTest : public FrameTest {
 protected:
  explicit BodyRunTest(TestKind kind, std::function<void(ReportRun&)> body)
      : FrameTest(PageOrientation::kPortrait, PagesWithBody(kind, std::move(body))) {}
};

class SieveBodyTest : public BodyRunTest {
 protected:
  // The callback records that the title is already drawn and the disclaimer is not yet drawn. It
  // then prints at body_top and moves foot_top and right_edge, which the foot reads afterwards.
  SieveBodyTest()
      : BodyRunTest(TestKind::kSieve, [this](ReportRun& r) {
          body_seen_head = Drawn("Sieve Analysis Report");
          body_seen_foot = Drawn(kBuiltInDisclaimer.substr(0, 20));
          r.canvas().PrintXY(1, r.values().body_top, "BODY");
          r.values().foot_top = 9.0;
          r.values().right_edge = 6.0;
        }) {}
  bool body_seen_head = false;
  bool body_seen_foot = false;
};

TEST_F(SieveBodyTest, BodyComesBetweenHeadAndFootAndMovesTheFoot) {
  Select(TestKind::kSieve);
  Run();
  EXPECT_TRUE(body_seen_head);
  EXPECT_FALSE(body_seen_foot);
  EXPECT_TRUE(Drawn("BODY"));
  // The first line drawn is the foot's rule, at the moved foot_top of 9.0 and ending at the moved
  // right edge of 6.0.
  const auto& rule = device.lines.front();
  EXPECT_EQ(rule.from, (ReportPoint{0.5, 9.0}));
  EXPECT_EQ(rule.to, (ReportPoint{6.0, 9.0}));
  EXPECT_TRUE(messages.empty());
}

class ProctorBodyTest : public BodyRunTest {
 protected:
  // The Proctor body throws, to check that the frame catches the error and still finishes the
  // page.
  ProctorBodyTest()
      : BodyRunTest(TestKind::kProctor, [](ReportRun&) -> void {
          throw std::runtime_error("no curve through 2 points");
        }) {}
};

TEST_F(ProctorBodyTest, BodyErrorIsShownAndTheFrameCompleted) {
  Select(TestKind::kProctor);
  Run();
  ASSERT_EQ(messages.size(), 1u);
  // The exception's text follows a fixed Proctor prefix in a single message, and the foot with its
  // signature line is still drawn.
  EXPECT_EQ(messages[0], "Proctor Report data error. Check your data. no curve through 2 points");
  EXPECT_TRUE(Drawn("Lab Co"));  // the signature line of the foot
}

// Concrete and Log draw their own foot, so foot_top keeps its 10.5 instead of the standard 8.25.
// Sieve gets the standard foot with the disclaimer and the remarks.
TEST_F(FrameTest, KindsWithTheirOwnFootGetNoStandardFoot) {
  for (TestKind kind : {TestKind::kConcrete, TestKind::kLog, TestKind::kSieve}) {
    device.texts.clear();
    Select(kind);
    SetHeading(kRemarksSlot, "Remark");
    ReportRun& r = Run();
    const bool own = kind != TestKind::kSieve;
    // The concrete body prints the remarks and the disclaimer in its own
    // lower area, the log sheet the remarks under itself: only the foot top
    // tells that the frame drew no foot.
    if (kind != TestKind::kConcrete) {
      const bool remarks_in_body = kind == TestKind::kLog;
      // Log prints the remarks in its body, so only the disclaimer can show whether a standard
      // foot was drawn.
      EXPECT_EQ(Drawn(kBuiltInDisclaimer.substr(0, 20)) || (!remarks_in_body && Drawn("Remark")),
                !own);
    }
    EXPECT_DOUBLE_EQ(r.values().foot_top, own ? 10.5 : 8.25);
  }
}

// A signature picture is drawn only for a current signature whose <name>.bmp exists in the
// signature folder. It is not drawn before one is chosen, after document.Reset(), or when the file
// is missing.
TEST_F(FrameTest, SignaturePictureOnlyOnceChosenAndNotAfterNew) {
  const TempFolder folder;
  folder.Write("signature/LabA.bmp", "BM");
  folder.Write("signature/LabB.bmp", "BM");
  Select(TestKind::kSieve);
  ReportInputs in = Inputs();
  in.signature_folder = folder.path() / "signature";

  Run(in);
  EXPECT_TRUE(device.pictures.empty());

  document.set_current_signature("LabB");
  device.pictures.clear();
  ReportRun& r = Run(in);
  ASSERT_EQ(device.pictures.size(), 1u);
  EXPECT_EQ(device.pictures[0].path, (folder.path() / "signature" / "LabB.bmp").string());
  const SignatureBox& box = r.values().signature_box;
  EXPECT_DOUBLE_EQ(box.x, 4.55);  // moved by the portrait signature line
  EXPECT_EQ(device.pictures[0].top_left, (ReportPoint{4.55, 9.75}));
  // The box keeps its 1.0 x 0.4 size, so its corner is (4.55 + 1.0, 9.75 + 0.4).
  EXPECT_EQ(device.pictures[0].bottom_right, (ReportPoint{5.55, 10.15}));

  document.Reset();
  device.pictures.clear();
  Run(in);
  EXPECT_TRUE(device.pictures.empty());

  document.set_current_signature("Gone");  // its picture is missing: left out
  Run(in);
  EXPECT_TRUE(device.pictures.empty());
}

TEST_F(FrameTest, CertificationLogo) {
  const TempFolder folder;
  folder.Write("certification sieve.bmp", "BM");
  Select(TestKind::kSieve);
  ReportInputs in = Inputs();
  in.images_folder = folder.path();
  run = std::make_unique<ReportRun>(canvas, in);
  run->SetStartValues();
  canvas.set_y(3.0);

  ASSERT_TRUE(PrintCertificationLogo(*run, "AGGREGATE LABORATORY CERTIFICATION (TYPE C)",
                                     "certification sieve.bmp"));
  ASSERT_EQ(device.pictures.size(), 1u);
  // With no box given, the logo spans 0.8 x 0.4 from (3.85, 0.5), and its caption starts below it
  // at 1.0.
  EXPECT_EQ(device.pictures[0].top_left, (ReportPoint{3.85, 0.5}));
  EXPECT_EQ(device.pictures[0].bottom_right, (ReportPoint{4.65, 0.9}));
  // 6 pt: 0.06 in a character, 13 to a line of the 0.8 in box, centred.
  const auto first = Text("AGGREGATE");
  EXPECT_DOUBLE_EQ(first.y, 1.0);
  EXPECT_EQ(first.font.size, 6);
  // A centred line has the same distance to both box edges, so its left and right x add up to the
  // box's 3.85 + 4.65.
  EXPECT_NEAR(first.x + first.Right(), 3.85 + 4.65, 1e-12);
  EXPECT_DOUBLE_EQ(canvas.y(), 3.0);  // y is given back

  // Placed by the options; no caption.
  device.texts.clear();
  ASSERT_TRUE(
      PrintCertificationLogo(*run, "", "certification sieve.bmp", PictureBox{3.7, 0.75, 1.0, 0.6}));
  // The given box's x 3.7, y 0.75, width 1.0 and height 0.6 put the corner at (4.7, 1.35).
  EXPECT_EQ(device.pictures[1].bottom_right, (ReportPoint{4.7, 1.35}));
  EXPECT_TRUE(device.texts.empty());

  // Missing: nothing drawn, caption included.
  EXPECT_FALSE(PrintCertificationLogo(*run, "caption", "certification asphalt.bmp"));
  // A missing picture returns false, draws neither picture nor caption, and leaves the count at 2.
  EXPECT_EQ(device.pictures.size(), 2u);
  EXPECT_FALSE(Drawn("caption"));
}

TEST_F(FrameTest, BuiltInCertificationPictureComesFirst) {
  const TempFolder folder;
  folder.Write("certification.bmp", "BM");
  Select(TestKind::kConcrete);
  ReportInputs in = Inputs();
  in.images_folder = folder.path();
  // The built-in lookup is asked for "certification", without ".bmp". The path it returns is tried
  // before the images folder.
  in.built_in_picture = [](std::string_view name) -> std::optional<std::string> {
    if (name == "certification") return ":/pictures/certification.bmp";
    return std::nullopt;
  };
  run = std::make_unique<ReportRun>(canvas, in);
  run->SetStartValues();
  ASSERT_TRUE(PrintCertificationLogo(*run, "", "certification.bmp"));
  EXPECT_EQ(device.pictures.back().path, ":/pictures/certification.bmp");

  // A built-in picture that cannot be loaded falls back to the images folder.
  device.unloadable.insert(":/pictures/certification.bmp");
  ASSERT_TRUE(PrintCertificationLogo(*run, "", "certification.bmp"));
  EXPECT_EQ(device.pictures.back().path, (folder.path() / "certification.bmp").string());
}

}  // namespace
}  // namespace qx
