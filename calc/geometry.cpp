/*
 * Derives the whole platform geometry in one pass over ONTWERP: first the sines and cosines, then
 * the lengths and the three sector diameters, and last the chords and the radius parts. Nearly
 * every step reads fields that earlier ones stored, so the assignments cannot be reordered freely.
 */
#include "calc/geometry.h"

#include "calc/ontwerp.h"
#include "console/run/failure.h"

namespace {

// The chord of a circle of the given diameter at the height `part` above its lowest point.
// The intermediates stay in extended precision; only the chord is stored.
ExtendedReal chord(Real diameter, Real part) {
    const ExtendedReal h = diameter / 2;
    // Half the chord follows from Pythagoras: diameter 10 and part 2 give h = 5 and sqrt(25 - 9) *
    // 2 = 8. A part below 0 or above the diameter makes the root's argument negative.
    return SQRT(h * h - (h - part) * (h - part)) * 2;
}

}  // namespace

void BEREKENSECTORS() {
    const Operation here("BEREKENSECTORS");
    Ontwerp& O = ONTWERP;
    const SineCosine latitude = SINCOS(O.ALTITUDE / DEGREE);
    O.A = latitude.sine;
    O.B = latitude.cosine;
    O.C = O.A / O.B;
    O.D = 90 - O.ALTITUDE;
    const SineCosine complement = SINCOS(O.D / DEGREE);
    O.E = complement.sine;
    O.F = complement.cosine;
    O.HOOGTE_ZWPUNT = (O.HOOGTE_RBOX + O.DIKTE_PLATVORM) + O.HOOGTE_PLATVORM;
    // The latitude must not be 0: A is the divisor here, and C, which is A / B, divides in PUNT.
    O.SCH_ZIJDE = O.HOOGTE_ZWPUNT / O.A;
    O.BASIS_BODEMR = O.B * O.SCH_ZIJDE;
    O.BASIS_BODEML = O.BREEDTE_PLATVORM * 0.5 - O.UITSTEEK;
    O.HOOGTE_AANDRIJFARM = O.HOOGTE_PLATVORM + O.DIKTE_PLATVORM * 0.5;
    O.SECTOR_NOORD = ((O.BASIS_BODEMR + O.BASIS_BODEML) * O.A) * 2;
    O.PROJECTIE_SECDEEL = O.C * O.HOOGTE_PLATVORM;
    O.SCHZIJDE_BASIS = ((O.BASIS_BODEMR - O.BREEDTE_PLATVORM * 0.5) + O.PROJECTIE_SECDEEL) + O.UITSTEEK;
    O.SECTOR_ZUID = (O.A * 2) * O.SCHZIJDE_BASIS;
    O.PUNT = O.HOOGTE_AANDRIJFARM / O.C;
    O.BASIS_AANDRIJFARM = (((O.BASIS_BODEMR + O.BASIS_BODEML) - O.PUNT) + O.UITSTEEK) + O.LENGTE_AANDRIJFARM;
    O.SECTOR_AANDRIJFARM = (O.A * 2) * O.BASIS_AANDRIJFARM;
    O.SECT_DEEL = O.HOOGTE_PLATVORM / O.B;
    O.KOORDE_NOORD = chord(O.SECTOR_NOORD, O.SECT_DEEL);
    O.KOORDE_ZUID = chord(O.SECTOR_ZUID, O.SECT_DEEL);
    O.HALFPLV = O.BREEDTE_PLATVORM / 2;
    O.R = O.F * (O.SECTOR_ZUID / 2);
    O.S = O.E * (O.SECTOR_ZUID / 2);
    O.V = O.E * (O.SECTOR_NOORD / 2);
    O.U = O.F * (O.SECTOR_NOORD / 2);
    O.Z = O.DIKTE_PLATVORM / 2;
    O.HULPX = O.F * (O.SECTOR_AANDRIJFARM * 0.5);
    O.HULPY = O.E * (O.SECTOR_AANDRIJFARM * 0.5);
    O.HULPZ = O.HULPX - (O.HALFPLV + O.LENGTE_AANDRIJFARM);
}
