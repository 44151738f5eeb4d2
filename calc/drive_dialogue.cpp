#include "calc/drive.h"
#include "calc/ontwerp.h"
#include "console/console.h"

namespace {

struct DrivePrompt {
    const char* prompt;
    Real Ontwerp::*field;
};

constexpr DrivePrompt DRIVE_PROMPTS[] = {
    {"geef de spoed van het draadeind in mm ", &Ontwerp::SPOED},
    {"geef aantal toeren per minuut van de motor ", &Ontwerp::MOTOR_MINUUT},
    {"geef de doorsnee in mm of het aantal tandjes van de primaire as ", &Ontwerp::PRIM_AS},
};

}  // namespace

void STAPPENMOTOR() {
    const Operation here("STAPPENMOTOR");
    WRITELN();
    TEXTCOLOR(WHITE);
    for (const DrivePrompt& p : DRIVE_PROMPTS) {
        WRITE(p.prompt);
        ONTWERP.*p.field = READNUMBER();
    }
    BEREKENAANDRIJVING();
}
