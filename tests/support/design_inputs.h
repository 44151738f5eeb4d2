#pragma once
// The seven inputs of a design as the dialogue reads them; the defaults are the worked example.
#include "calc/ontwerp.h"

struct DesignInputs {
    long double HOOGTE_RBOX = 60, DIKTE_PLATVORM = 2, HOOGTE_PLATVORM = 10, ALTITUDE = 52, LENGTE_AANDRIJFARM = 20,
                BREEDTE_PLATVORM = 60, UITSTEEK = 5;
};

// A fresh design record with these inputs, each stored as a typed number is.
inline void setDesignInputs(const DesignInputs& in) {
    ONTWERP = Ontwerp();
    ONTWERP.HOOGTE_RBOX = in.HOOGTE_RBOX;
    ONTWERP.DIKTE_PLATVORM = in.DIKTE_PLATVORM;
    ONTWERP.HOOGTE_PLATVORM = in.HOOGTE_PLATVORM;
    ONTWERP.ALTITUDE = in.ALTITUDE;
    ONTWERP.LENGTE_AANDRIJFARM = in.LENGTE_AANDRIJFARM;
    ONTWERP.BREEDTE_PLATVORM = in.BREEDTE_PLATVORM;
    ONTWERP.UITSTEEK = in.UITSTEEK;
}
