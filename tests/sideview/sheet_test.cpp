// The side view drawn a second time, off screen, for a web page's printed sheet: the same
// picture as on the screen, a drawing that fails there told to the sheet and kept from the run,
// and the screen's own state (its device, open or closed, GRAPHRESULT, the operation) untouched.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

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

class RecordingSheet : public SheetDevice {
public:
    explicit RecordingSheet(Canvas& canvas) : SheetDevice(canvas) {}
    void drawn(int failure) override { failures.push_back(failure); }
    std::vector<int> failures;
};

struct Case {
    const char* name;
    long double latitude;
    bool screenOpen;  // whether the screen is open while the sheet is drawn
    int failure;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Sheet : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        useGraphicsDevice(&screen);
        useSheetDevice(&sheet);
    }
    void TearDown() override {
        useSheetDevice(nullptr);
        useGraphicsDevice(nullptr);
    }

    std::unique_ptr<Canvas> sheetCanvas = std::make_unique<Canvas>();
    RecordingDevice screen;
    RecordingSheet sheet{*sheetCanvas};
};

TEST_P(Sheet, IsDrawnOrToldItsErrorAndTheScreenStaysAsItWas) {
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

    EXPECT_NO_THROW(handDrawingToPage());

    EXPECT_EQ(sheet.failures, std::vector<int>{c.failure});
    EXPECT_EQ(screen.calls.size(), screenCalls) << "nothing of the sheet reaches the screen";
    EXPECT_STREQ(currentOperation(), "SECTORPLAN");
    EXPECT_EQ(GRAPHRESULT(), c.screenOpen ? GROK : GRNOINITGRAPH);
    LINE(0, 0, 1, 1);
    EXPECT_EQ(screen.calls.size(), screenCalls + (c.screenOpen ? 1 : 0)) << "the screen is open as before";
    EXPECT_EQ(GRAPHRESULT(), c.screenOpen ? GROK : GRNOINITGRAPH);
    CLOSEGRAPH();
}

INSTANTIATE_TEST_SUITE_P(Designs, Sheet,
                         ::testing::Values(Case{"WorkedExample", 52, false, 0},
                                           Case{"WorkedExampleOverAnOpenScreen", 52, true, 0},
                                           Case{"AxisOffThePictureIs201", 0.5L, false, ERROR_RANGE},
                                           Case{"AxisOffThePictureOverAnOpenScreen", 0.5L, true, ERROR_RANGE},
                                           Case{"NoNearestIntegerIs207", 1e-9L, false, ERROR_INVALID_OPERATION}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SheetPicture, IsTheScreensPictureAndNothingWithoutASheet) {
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

    auto sheetCanvas = std::make_unique<Canvas>();
    RecordingSheet sheet(*sheetCanvas);
    handDrawingToPage();  // no sheet yet: nothing is drawn, nothing is told
    EXPECT_TRUE(sheet.failures.empty());
    useSheetDevice(&sheet);
    handDrawingToPage();
    useSheetDevice(nullptr);
    useGraphicsDevice(nullptr);

    ASSERT_EQ(sheet.failures, std::vector<int>{0});
    int differing = 0;
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x) differing += onScreen->pixel[y][x] != sheetCanvas->pixel[y][x];
    EXPECT_EQ(differing, 0);
}

}  // namespace
