#pragma once
// The design record: every input and every computed quantity of the current design, in one
// instance for the whole run. Lengths in centimetres, drive sizes in millimetres or teeth.
#include <cstdint>

#include "console/numbers/real.h"

struct Ontwerp {
    Real SECTOR_ZUID;            // diameter of the south sector
    Real SECTOR_NOORD;           // diameter of the north sector
    Real SECTOR_AANDRIJFARM;     // diameter of the drive-arm sector
    Real ALTITUDE;               // input: geographic latitude, degrees
    Real HOOGTE_ZWPUNT;          // centre of gravity above the ground
    Real SCH_ZIJDE;              // polar axis from the centre of gravity down to the ground
    Real SCHZIJDE_BASIS;         // south foot to where the polar axis meets the ground
    Real LENGTE_AANDRIJFARM;     // input: drive arm beyond the platform's north end
    Real HOOGTE_AANDRIJFARM;     // drive arm above the ground
    Real HOOGTE_RBOX;            // input: centre of gravity above the platform's top
    Real DIKTE_PLATVORM;         // input: thickness of the platform
    Real HOOGTE_PLATVORM;        // input: platform's underside above the ground
    Real BASIS_BODEMR;           // middle to where the polar axis meets the ground
    Real BASIS_BODEML;           // middle to the north sector's foot
    Real BREEDTE_PLATVORM;       // input: north-south size of the platform
    Real UITSTEEK;               // input: how far the platform reaches beyond the sectors
    Real PROJECTIE_SECDEEL;      // horizontal run of a sector's plane under the platform
    Real A;                      // sine of the latitude
    Real B;                      // cosine of the latitude
    Real C;                      // A / B
    Real D;                      // 90 minus the latitude, degrees
    Real E;                      // sine of D
    Real F;                      // cosine of D
    Real PUNT;                   // axis' ground point back to where it passes the arm's height
    Real BASIS_AANDRIJFARM;      // at the arm's height, from the arm's tip to the polar axis
    Real SECT_DEEL;              // sector part between ground and platform, in the sector's plane
    Real KOORDE_NOORD;           // chord of the north sector at the platform's underside
    Real KOORDE_ZUID;            // chord of the south sector at the platform's underside
    Real R;                      // horizontal part of the south sector's radius
    Real S;                      // vertical part of the south sector's radius
    Real V;                      // vertical part of the north sector's radius
    Real U;                      // horizontal part of the north sector's radius
    Real Z;                      // half the platform's thickness
    Real HALFPLV;                // half the platform's north-south size
    Real HULPX;                  // horizontal part of the drive-arm sector's radius
    Real HULPY;                  // vertical part of the drive-arm sector's radius
    Real HULPZ;                  // x where the drive-arm sector's radius meets the polar axis
    std::int16_t GD = 0;         // graphics driver number
    std::int16_t GM = 0;         // graphics mode number
    char CH = 0;                 // the key that answered the last question
    bool STAPPEN_MOTOR = false;  // drive data were entered in this pass
    Real OMTREK_AANDRIJFARM;     // mm: circumference of the drive-arm sector
    Real AANDRIJFARM_MINUUT;     // mm per minute the drive arm must move
    Real MOTOR_MINUUT;           // input: motor revolutions per minute
    Real SPOED;                  // input: pitch of the threaded rod, mm
    Real VERTRAGING;             // reduction, so many to 1
    Real DRAADEIND_MINUUT;       // mm per minute of the rod without reduction
    Real PRIM_AS;                // input: primary pulley or gear, mm or teeth
    Real SEC_AS;                 // secondary pulley or gear, mm or teeth
};

extern Ontwerp ONTWERP;
