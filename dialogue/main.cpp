#include "console/graphics/graphics_device.h"
#include "console/text/console.h"
#include "dialogue/main_loop.h"
#ifdef __EMSCRIPTEN__
#include <string>

#include "console/page/bridge.h"
#include "console/run/checked_write.h"
#include "console/window/page_canvas.h"
#include "report/naarfile.h"
#include "sideview/zijaanzicht.h"
#else
#include "console/window/sdl_window.h"
#endif

#ifdef __EMSCRIPTEN__
namespace {

// Each pass's results for the page beside its terminal, whatever is answered next: the report's
// lines for its results panel, the bytes a report file of this pass holds, and the side view for
// its printed sheet.
void handPassToPage() {
    std::string report;
    for (const std::string& line : reportLines()) {
        report += line;
        report += LINE_END;
    }
    pagePassReport(report);
    drawPageSheet(drawSideViewOn);
}

}  // namespace
#endif

int main() {
    startConsole();
#ifdef __EMSCRIPTEN__
    useGraphicsDevice(&pageCanvasDevice());
    usePassFinishedHook(handPassToPage);
#else
    useGraphicsDevice(&windowDevice());
#endif
    try {
        SECTORPLAN();
    } catch (const RunError& error) {
        reportRuntimeError(error);
    }
}
