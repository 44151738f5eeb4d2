/*
 * Runs the dialogue as an endless series of passes over the shared ONTWERP record. A pass clears
 * the drive data, asks the geometry, calculates the sectors, takes drive data if wanted, and then
 * shows the results and offers them as a file or a picture. The steps pass nothing to each other
 * directly, so their order matters: the calculation reads what the questions stored, and the
 * reports read both.
 */
#include "dialogue/main_loop.h"

#include "calc/drive.h"
#include "calc/geometry.h"
#include "calc/ontwerp.h"
#include "console/text/console.h"
#include "console/text/number_prompts.h"
#include "report/naarfile.h"
#include "report/naarscherm.h"
#include "sideview/zijaanzicht.h"

namespace {

// Kept in the order of the marks 1 to 7 that the design figures and the side view give these same
// fields.
constexpr NumberPrompt<Ontwerp> GEOMETRY_PROMPTS[] = {
    {"geef de hoogte van het zwaartepunt vanaf het platvorm ", &Ontwerp::HOOGTE_RBOX},
    {"geef de dikte van het platvorm ", &Ontwerp::DIKTE_PLATVORM},
    {"geef de hoogte van de onderkant van het platvorm tot de bodem ", &Ontwerp::HOOGTE_PLATVORM},
    {"geef de hoek van de geografische breedte in graden ", &Ontwerp::ALTITUDE},
    {"geef de lengte van de aandrijfarm ", &Ontwerp::LENGTE_AANDRIJFARM},
    {"geef de Noord_Zuid afmeting van het platvorm ", &Ontwerp::BREEDTE_PLATVORM},
    {"geef het aantal cm dat het platvorm buiten de sectors uitsteekt ", &Ontwerp::UITSTEEK},
};

// The drive fields hold zero in every pass without drive data, so no earlier pass shows through.
// clang-format off
constexpr Real Ontwerp::*DRIVE_FIELDS[] = {
    &Ontwerp::SPOED,           &Ontwerp::MOTOR_MINUUT,     &Ontwerp::PRIM_AS,    &Ontwerp::OMTREK_AANDRIJFARM,
    &Ontwerp::AANDRIJFARM_MINUUT, &Ontwerp::DRAADEIND_MINUUT, &Ontwerp::VERTRAGING, &Ontwerp::SEC_AS,
};
// clang-format on

void (*passFinished)() = nullptr;  // none by default: nothing is called

// One key answers a question: it is not shown and needs no Enter.
char ask(const char* question) {
    WRITELN(question);
    ONTWERP.CH = READKEY();
    return ONTWERP.CH;
}

}  // namespace

void usePassFinishedHook(void (*hook)()) { passFinished = hook; }

void SECTORPLAN() {
    for (;;) {
        // NAARSCHERM prints the drive lines on this flag alone, so one left over from an earlier
        // pass would show the zeroed fields as results.
        ONTWERP.STAPPEN_MOTOR = false;
        for (Real Ontwerp::*field : DRIVE_FIELDS) ONTWERP.*field = Real();

        TEXTBACKGROUND(BLACK);
        CLRSCR();
        WINDOW(5, 3, 75, 23);
        TEXTCOLOR(RED);
        WRITELN("Dit programma berekend de doorsnee van de sectors  ");
        WRITELN("van een twee-sector poncet-mount (input in centimeters) ");
        WRITELN();
        TEXTCOLOR(WHITE);
        askNumbers(ONTWERP, GEOMETRY_PROMPTS);
        WRITELN();

        BEREKENSECTORS();

        TEXTCOLOR(RED);
        // Only a lowercase j means yes; another key, J included, leaves the drive fields at zero
        // and the flag false.
        if (ask("wilt u ook de aandrijvingsspecificaties invoeren ? j/n ") == 'j') {
            STAPPENMOTOR();
            ONTWERP.STAPPEN_MOTOR = true;
        }

        NAARSCHERM();
        // Stands before the questions because the picture branch restarts the loop and HALT ends
        // the run; further down, some passes would never be handed on.
        if (passFinished) passFinished();

        TEXTCOLOR(WHITE);
        if (ask("Wilt u de output naar een bestand schrijven? j/n") == 'j') NAARFILE();

        if (ask("Wilt u de grafische voorstelling zien ? j/n") == 'j') {
            ZIJAANZICHT();
            // The side view's legend already carries the restart question, so asking it here as
            // well would put it twice.
            continue;
        }

        TEXTCOLOR(WHITE);
        // Here the test is reversed: only n stops, and any other key begins a new pass.
        if (ask("wilt u nieuwe waarden invoeren? j/n") == 'n') HALT(0);
    }
}
