#pragma once
// The designs of the golden file, in one list: a table of designs at the edges where a port's
// arithmetic gives itself away (latitudes that are multiples of 90 degrees or beyond 10^18,
// lengths of 10^19 and 10^30, drive data of 0), then a deterministic sample over every input's
// forms and ranges. Each input is the typed token, so the reading of numbers is checked as well.
#include <array>
#include <string>
#include <vector>

struct GoldenDesign {
    // In the dialogue's order: HOOGTE_RBOX, DIKTE_PLATVORM, HOOGTE_PLATVORM, ALTITUDE,
    // LENGTE_AANDRIJFARM, BREEDTE_PLATVORM, UITSTEEK.
    std::array<std::string, 7> geometry;
    bool drive = false;
    std::array<std::string, 3> driveData;  // SPOED, MOTOR_MINUUT, PRIM_AS, when `drive`
};

std::vector<GoldenDesign> goldenDesigns();
