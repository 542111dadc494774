// The label rule and heading files.
#include "core/headings/heading_labels.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

TEST(HeadingLabels, StarMarksADateAndEmptyHides) {
  HeadingLabels labels;
  labels.Set(11, "*Sample Date");
  EXPECT_EQ(labels.Text(11), "Sample Date");
  EXPECT_TRUE(labels.Visible(11));
  labels.Set(11, "*");
  EXPECT_FALSE(labels.Visible(11));
  labels.Set(11, "");
  EXPECT_FALSE(labels.Visible(11));
}

TEST(HeadingLabels, StartAndKindReset) {
  HeadingLabels labels;
  EXPECT_EQ(labels.Text(1), "Project Number");
  EXPECT_EQ(labels.Text(10), "Report Date");
  EXPECT_FALSE(labels.Visible(3));
  EXPECT_EQ(labels.Text(17), "Client Name / Address");
  labels.Set(4, "Source");
  labels.Set(17, "Owner");
  labels.Set(10, "Tested On");
  labels.ResetForKind();
  EXPECT_FALSE(labels.Visible(4));
  EXPECT_EQ(labels.Text(17), "Client Name / Address");
  EXPECT_EQ(labels.Text(10), "Tested On");  // not part of the reset
}

TEST(HeadingLabels, HeadingFileLines) {
  HeadingLabels labels;
  labels.Set(14, "Hole Depth");
  labels.ApplyHeadingFileText(
      "H12=*Sample Depth\r\nH14=\r\nH15=X\r\nHx=Y\r\n=bad\r\nH2=A=B\r\nH21=Distribution\r\n");
  EXPECT_EQ(labels.Text(12), "Sample Depth");
  EXPECT_FALSE(labels.Visible(14));
  EXPECT_EQ(labels.Text(2), "A=B");  // caption is everything after the first "="
  EXPECT_EQ(labels.Text(21), "Distribution");
}

// A slot number past the range of int names no slot; it must not wrap round
// to a real one (2^32 + 1 would be slot 1).
TEST(HeadingLabels, SlotNumbersBeyondIntNameNoSlot) {
  HeadingLabels labels;
  const HeadingLabels before = labels;
  labels.ApplyHeadingFileText(
      "H4294967297=Wrapped\r\nH4294967305=Wrapped\r\nH-4294967295=Wrapped\r\n"
      "H9223372036854775807=Wrapped\r\nH99999999999999999999=Wrapped\r\n");
  EXPECT_EQ(labels, before);
}

}  // namespace
}  // namespace qx
