#include "console/graphics/graphics_device.h"
#include "console/text/console.h"
#include "dialogue/main_loop.h"
#ifdef __EMSCRIPTEN__
#include <string>

#include "console/page/bridge.h"
#include "console/run/checked_write.h"
#include "console/window/page_canvas.h"
#include "dialogue/pass_design.h"
#include "report/naarfile.h"
#else
#include "console/window/sdl_window.h"
#endif

#ifdef __EMSCRIPTEN__
namespace {

// Each pass's results for the page beside its terminal, whatever is answered next: the report's
// lines for its results panel, the bytes a report file of this pass holds, and the design as
// data (its side view as vectors among it) for a page that takes it.
void handPassToPage() {
    std::string report;
    for (const std::string& line : reportLines()) {
        report += line;
        report += LINE_END;
    }
    pagePassReport(report);
    pagePassDesign(passDesignJson);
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
