// The program with a pass-finished hook that writes the report's lines to the console, as main()
// would install one: where they appear, and what they say, shows when the main loop calls it.
#include "console/text/console.h"
#include "dialogue/main_loop.h"
#include "report/naarfile.h"

int main() {
    startConsole();
    usePassFinishedHook([] {
        for (const std::string& line : reportLines()) WRITELN(line);
    });
    try {
        SECTORPLAN();
    } catch (const RunError& error) {
        reportRuntimeError(error);
    }
}
