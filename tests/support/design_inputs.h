#pragma once
// The seven inputs of a design as the dialogue reads them; the defaults are the worked example.
#include "calc/ontwerp.h"
#include "tests/support/x87.h"

struct DesignInputs {
    long double HOOGTE_RBOX = 60, DIKTE_PLATVORM = 2, HOOGTE_PLATVORM = 10, ALTITUDE = 52, LENGTE_AANDRIJFARM = 20,
                BREEDTE_PLATVORM = 60, UITSTEEK = 5;
};

// A fresh design record with these inputs, each stored as a typed number is.
inline void setDesignInputs(const DesignInputs& in) {
    ONTWERP = Ontwerp();
    ONTWERP.HOOGTE_RBOX = fromX87(in.HOOGTE_RBOX);
    ONTWERP.DIKTE_PLATVORM = fromX87(in.DIKTE_PLATVORM);
    ONTWERP.HOOGTE_PLATVORM = fromX87(in.HOOGTE_PLATVORM);
    ONTWERP.ALTITUDE = fromX87(in.ALTITUDE);
    ONTWERP.LENGTE_AANDRIJFARM = fromX87(in.LENGTE_AANDRIJFARM);
    ONTWERP.BREEDTE_PLATVORM = fromX87(in.BREEDTE_PLATVORM);
    ONTWERP.UITSTEEK = fromX87(in.UITSTEEK);
}
