// The side view drawn on a device it is handed, off the screen (a web page's printed sheet is
// one): the same picture as on the screen, a drawing that fails there returned and kept from the
// run, and the screen's own state (its device, open or closed, GRAPHRESULT, the operation)
// untouched.
#include <gtest/gtest.h>

#include <memory>

#include "calc/geometry.h"
#include "calc/ontwerp.h"
#include "console/graphics/graph.h"
#include "console/graphics/graphics_device.h"
#include "console/run/failure.h"
#include "sideview/drawing.h"
#include "sideview/zijaanzicht.h"
#include "tests/sideview/recording_device.h"
#include "tests/support/design_inputs.h"

namespace {

struct Case {
    const char* name;
    long double latitude;
    bool screenOpen;  // whether the screen is open while the other device is drawn on
    int failure;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class OffScreen : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { useGraphicsDevice(&screen); }
    void TearDown() override { useGraphicsDevice(nullptr); }

    RecordingDevice screen;
    RecordingDevice offScreen;
};

TEST_P(OffScreen, IsDrawnOrReturnsItsErrorAndTheScreenStaysAsItWas) {
    const Case& c = GetParam();
    DesignInputs inputs;
    inputs.ALTITUDE = c.latitude;
    setDesignInputs(inputs);
    BEREKENSECTORS();
    std::int16_t driver = DETECT, mode = 0;
    if (c.screenOpen) INITGRAPH(driver, mode, "");
    LINE(0, 0, 1, 1);  // on a closed screen, GRAPHRESULT now holds GRNOINITGRAPH
    const std::size_t screenCalls = screen.calls.size();
    const Operation here("SECTORPLAN");

    int failure = -1;
    EXPECT_NO_THROW(failure = drawSideViewOn(offScreen));

    EXPECT_EQ(failure, c.failure);
    EXPECT_FALSE(offScreen.calls.empty()) << "drawn on the device handed, up to its end or its error";
    EXPECT_EQ(screen.calls.size(), screenCalls) << "nothing of the other device reaches the screen";
    try {
        runtimeError(ERROR_RANGE);
    } catch (const RunError& error) {
        EXPECT_STREQ(error.location, "SECTORPLAN") << "a later failure names the operation around the drawing";
    }
    EXPECT_EQ(GRAPHRESULT(), c.screenOpen ? GROK : GRNOINITGRAPH);
    LINE(0, 0, 1, 1);
    EXPECT_EQ(screen.calls.size(), screenCalls + (c.screenOpen ? 1 : 0)) << "the screen is open as before";
    EXPECT_EQ(GRAPHRESULT(), c.screenOpen ? GROK : GRNOINITGRAPH);
    CLOSEGRAPH();
}

INSTANTIATE_TEST_SUITE_P(Designs, OffScreen,
                         ::testing::Values(Case{"WorkedExample", 52, false, 0},
                                           Case{"WorkedExampleOverAnOpenScreen", 52, true, 0},
                                           Case{"AxisOffThePictureIs201", 0.5L, false, ERROR_RANGE},
                                           Case{"AxisOffThePictureOverAnOpenScreen", 0.5L, true, ERROR_RANGE},
                                           Case{"NoNearestIntegerIs207", 1e-9L, false, ERROR_INVALID_OPERATION}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OffScreenPicture, IsTheScreensPicture) {
    setDesignInputs({});
    BEREKENSECTORS();
    auto onScreen = std::make_unique<Canvas>();
    CanvasDevice screen(*onScreen);
    useGraphicsDevice(&screen);
    std::int16_t driver = DETECT, mode = 0;
    INITGRAPH(driver, mode, "");
    drawDesignLines();
    drawLegend();
    CLOSEGRAPH();

    auto offScreenCanvas = std::make_unique<Canvas>();
    CanvasDevice offScreen(*offScreenCanvas);
    EXPECT_EQ(drawSideViewOn(offScreen), 0);
    useGraphicsDevice(nullptr);

    int differing = 0;
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x) differing += onScreen->pixel[y][x] != offScreenCanvas->pixel[y][x];
    EXPECT_EQ(differing, 0);
}

}  // namespace
