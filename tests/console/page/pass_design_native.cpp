// The pass's design as the native program hands it out (passDesignJson), for the page build's
// hand-off to be compared with: given the seven inputs as typed, and the three of the drive where
// the drive is given, it prints the JSON text on one line.
#include <cstdio>

#include "calc/drive.h"
#include "calc/geometry.h"
#include "calc/ontwerp.h"
#include "console/numbers/number_reading.h"
#include "dialogue/pass_design.h"

namespace {

constexpr Real Ontwerp::*INPUTS[] = {
    &Ontwerp::HOOGTE_RBOX,        &Ontwerp::DIKTE_PLATVORM,   &Ontwerp::HOOGTE_PLATVORM, &Ontwerp::ALTITUDE,
    &Ontwerp::LENGTE_AANDRIJFARM, &Ontwerp::BREEDTE_PLATVORM, &Ontwerp::UITSTEEK,
};
constexpr Real Ontwerp::*DRIVE[] = {&Ontwerp::SPOED, &Ontwerp::MOTOR_MINUUT, &Ontwerp::PRIM_AS};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 8 && argc != 11) {
        std::fprintf(stderr, "usage: pass_design_native SEVEN_INPUTS [SPOED MOTOR_MINUUT PRIM_AS]\n");
        return 2;
    }
    for (int i = 0; i < 7; ++i) ONTWERP.*INPUTS[i] = readNumberToken(argv[i + 1]);
    BEREKENSECTORS();
    if (argc == 11) {
        for (int i = 0; i < 3; ++i) ONTWERP.*DRIVE[i] = readNumberToken(argv[i + 8]);
        computeDrive();
        ONTWERP.STAPPEN_MOTOR = true;
    }
    std::puts(passDesignJson().c_str());
}
