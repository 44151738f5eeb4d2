// A small program on the console for the tests in a real terminal: text in known cells and
// colours, a window that wraps and scrolls, then the codes of the keys typed until "q", then one
// typed line. The screen stays as it is when the program ends.
#include <string>

#include "console/text/console.h"

namespace {

void run() {
    TEXTBACKGROUND(BLACK);
    CLRSCR();
    TEXTCOLOR(RED);
    WRITE("rood links boven");

    WINDOW(5, 3, 24, 6);
    TEXTBACKGROUND(BLUE);
    TEXTCOLOR(YELLOW);
    CLRSCR();
    for (const char* line : {"een", "twee", "drie", "vier"}) WRITELN(line);
    WRITE("abcdefghijklmnopqrstuvwxyz");

    WINDOW(1, 10, 80, 25);
    TEXTBACKGROUND(BLACK);
    TEXTCOLOR(WHITE);
    WRITE("toetsen:");
    for (char key = READKEY(); key != 'q'; key = READKEY())
        WRITE(" " + std::to_string(static_cast<unsigned char>(key)));
    WRITELN();
    TEXTCOLOR(GREEN);
    WRITE("regel: ");
    const std::string line = READLINE();
    WRITELN("[" + line + "]");
}

}  // namespace

int main() {
    startConsole();
    try {
        run();
        HALT(0);
    } catch (const RunError& error) {
        reportRuntimeError(error);
    }
}
