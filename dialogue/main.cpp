#include "console/graphics/graphics_device.h"
#include "console/text/console.h"
#include "console/window/sdl_window.h"
#include "dialogue/main_loop.h"

int main() {
    startConsole();
    useGraphicsDevice(&windowDevice());
    try {
        SECTORPLAN();
    } catch (const RunError& error) {
        reportRuntimeError(error);
    }
}
