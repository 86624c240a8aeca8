#include "framework/Placement.h"

#include <gtest/gtest.h>

namespace {

const ScreenRect kPrimary = {0, 0, 1920, 1040};
const ScreenRect kRightScreen = {1920, 0, 3200, 984};
const ScreenRect kLeftScreen = {-1280, -200, 0, 824};

struct PlacementCase {
    const char* where;
    ScreenRect owner;
    int width, height;
    ScreenRect workArea;
    ScreenPoint corner;
};

class PlacementTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementTest, CentredOverTheOwnerInsideItsMonitor)
{
    const PlacementCase& c = GetParam();
    ScreenPoint corner = CentreInWorkArea(c.owner, c.width, c.height, c.workArea);
    EXPECT_EQ(c.corner.x, corner.x) << c.where;
    EXPECT_EQ(c.corner.y, corner.y) << c.where;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PlacementTest,
    testing::Values(
        PlacementCase{"over an owner in the middle of the primary", {800, 400, 1000, 560}, 100, 60, kPrimary, {850, 450}},
        PlacementCase{"over an owner in the middle of a second screen", {2400, 300, 2600, 460}, 100, 60, kRightScreen,
                      {2450, 350}},
        PlacementCase{"owner at the second screen's right edge", {3100, 300, 3200, 400}, 300, 100, kRightScreen,
                      {2900, 300}},
        PlacementCase{"owner at the second screen's left edge", {1920, 300, 2000, 400}, 300, 100, kRightScreen,
                      {1920, 300}},
        PlacementCase{"owner above the bottom of a shorter second screen", {2400, 940, 2600, 984}, 100, 200,
                      kRightScreen, {2450, 784}},
        PlacementCase{"a screen left of and above the primary", {-1280, -200, -1200, -150}, 200, 100, kLeftScreen,
                      {-1280, -200}},
        PlacementCase{"a dialog larger than the work area keeps its corner inside", {2400, 300, 2600, 460}, 2000,
                      1200, kRightScreen, {1920, 0}}));

}  // namespace
