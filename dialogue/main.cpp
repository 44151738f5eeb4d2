#include "console/graphics/graphics_device.h"
#include "console/text/console.h"
#include "dialogue/main_loop.h"
#ifdef __EMSCRIPTEN__
#include "console/window/page_canvas.h"
#else
#include "console/window/sdl_window.h"
#endif

int main() {
    startConsole();
#ifdef __EMSCRIPTEN__
    useGraphicsDevice(&pageCanvasDevice());
    useSheetDevice(&pageSheetDevice());
#else
    useGraphicsDevice(&windowDevice());
#endif
    try {
        SECTORPLAN();
    } catch (const RunError& error) {
        reportRuntimeError(error);
    }
}
