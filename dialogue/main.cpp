#include "console/console.h"
#include "dialogue/main_loop.h"

int main() {
    startConsole();
    try {
        SECTORPLAN();
    } catch (const RunError& error) {
        reportRuntimeError(error);
    }
}
