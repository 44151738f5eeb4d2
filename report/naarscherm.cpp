/*
 * Writes the results of the pass to the text window as labelled numbers. Two tables describe the
 * lines, one template prints either of them from ONTWERP, and STAPPEN_MOTOR decides whether the
 * drive table follows. The calculation must be done and the flag settled before the call.
 */
#include "report/naarscherm.h"

#include <string>

#include "calc/ontwerp.h"
#include "console/numbers/number_text.h"
#include "console/text/console.h"

namespace {

struct ResultLine {
    const char* before;
    Real Ontwerp::*field;
    int width;
    const char* after;
};

constexpr int DECIMALS = 2;

constexpr ResultLine GEOMETRY_LINES[] = {
    {"de doorsnee van de zuidelijke sector is ", &Ontwerp::SECTOR_ZUID, 2, " cm "},
    {"de doorsnee van de noordelijke sector is ", &Ontwerp::SECTOR_NOORD, 2, " cm"},
    {"de doorsnee van de aandrijfarm sector is ", &Ontwerp::SECTOR_AANDRIJFARM, 2, " cm"},
    {"De sectordelen onder het platvorm zijn ", &Ontwerp::SECT_DEEL, 2, " cm lang"},
    {"breedte van de noordelijke sector bij het platvorm is  ", &Ontwerp::KOORDE_NOORD, 2, " cm"},
    {"breedte van de zuidelijke sector bij het platvorm is  ", &Ontwerp::KOORDE_ZUID, 2, " cm"},
};

constexpr ResultLine DRIVE_LINES[] = {
    {"de motor maakt  ", &Ontwerp::MOTOR_MINUUT, 3, " toeren per minuut "},
    {"onvertraagd is het tempo van het draadeind ", &Ontwerp::DRAADEIND_MINUUT, 3, " mm per minuut "},
    {"het tempo van de aandrijfarm moet zijn ", &Ontwerp::AANDRIJFARM_MINUUT, 3, " mm per minuut "},
    {"De vertraging moet zijn ", &Ontwerp::VERTRAGING, 3, " op 1 "},
    {"doorsnee secundaire as is ", &Ontwerp::SEC_AS, 3, " mm of tandjes"},
};

// Taking the array by reference lets the compiler supply its length, so a row can be added to
// either table without changing a count.
template <std::size_t N>
void writeLines(const ResultLine (&lines)[N]) {
    for (const ResultLine& line : lines) {
        WRITE(line.before);
        // The number is written whole: 1823.86 appears as such here, while the report file cuts it
        // to "1823.8".
        WRITE(numberText((ONTWERP.*line.field).value(), line.width, DECIMALS));
        WRITELN(line.after);
    }
}

}  // namespace

void NAARSCHERM() {
    const Operation here("NAARSCHERM");
    TEXTCOLOR(GREEN);
    CLRSCR();
    writeLines(GEOMETRY_LINES);
    // The flag decides, not the values, since the drive fields hold zero when nothing was entered.
    if (ONTWERP.STAPPEN_MOTOR) {
        WRITELN();
        writeLines(DRIVE_LINES);
    }
    WRITELN();
}
