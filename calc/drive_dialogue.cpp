/*
 * Reads the three drive inputs into ONTWERP and computes the drive from them. BEREKENSECTORS must
 * have run before, since computeDrive divides by a speed derived from SECTOR_AANDRIJFARM.
 */
#include "calc/drive.h"
#include "calc/ontwerp.h"
#include "console/text/console.h"
#include "console/text/number_prompts.h"

namespace {

constexpr NumberPrompt<Ontwerp> DRIVE_PROMPTS[] = {
    {"geef de spoed van het draadeind in mm ", &Ontwerp::SPOED},
    {"geef aantal toeren per minuut van de motor ", &Ontwerp::MOTOR_MINUUT},
    {"geef de doorsnee in mm of het aantal tandjes van de primaire as ", &Ontwerp::PRIM_AS},
};

}  // namespace

void STAPPENMOTOR() {
    const Operation here("STAPPENMOTOR");
    WRITELN();
    TEXTCOLOR(WHITE);
    askNumbers(ONTWERP, DRIVE_PROMPTS);
    computeDrive();
}
