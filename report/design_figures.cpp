/*
 * Turns the design record into named number texts for a reader outside the console. One table
 * settles which fields are given out, in what order, and with which role and mark. designFigures
 * walks that table and reads ONTWERP at the moment of the call, and designFiguresJson wraps the
 * resulting list together with the drive flag. Nothing is kept between calls, so the figures
 * belong to whichever pass the record holds at that time.
 */
#include "report/design_figures.h"

#include "calc/ontwerp.h"
#include "console/numbers/number_text.h"
#include "console/run/json_text.h"

namespace {

// Holds a pointer to the member rather than a value, so the table can be constant while each call
// still reads the current numbers.
struct FigureField {
    const char* name;
    Real Ontwerp::*field;
    FigureRole role;
    char tag;
};

// The screen report's number field: two decimals, and widths that never add a blank.
constexpr int DECIMALS = 2;
// A number with two decimals takes at least four characters, as in "0.00", so neither 2 nor 3 ever
// pads it. They match the widths in the screen report's tables.
constexpr int GEOMETRY_WIDTH = 2;
constexpr int DRIVE_WIDTH = 3;

// The row order is the output order. A tag of 0 means that the side view has no mark for the
// field, as for the drive fields and D.
constexpr FigureField FIELDS[] = {
    {"HOOGTE_RBOX", &Ontwerp::HOOGTE_RBOX, FigureRole::Input, '1'},
    {"DIKTE_PLATVORM", &Ontwerp::DIKTE_PLATVORM, FigureRole::Input, '2'},
    {"HOOGTE_PLATVORM", &Ontwerp::HOOGTE_PLATVORM, FigureRole::Input, '3'},
    {"ALTITUDE", &Ontwerp::ALTITUDE, FigureRole::Input, '4'},
    {"LENGTE_AANDRIJFARM", &Ontwerp::LENGTE_AANDRIJFARM, FigureRole::Input, '5'},
    {"BREEDTE_PLATVORM", &Ontwerp::BREEDTE_PLATVORM, FigureRole::Input, '6'},
    {"UITSTEEK", &Ontwerp::UITSTEEK, FigureRole::Input, '7'},
    {"SPOED", &Ontwerp::SPOED, FigureRole::DriveInput, 0},
    {"MOTOR_MINUUT", &Ontwerp::MOTOR_MINUUT, FigureRole::DriveInput, 0},
    {"PRIM_AS", &Ontwerp::PRIM_AS, FigureRole::DriveInput, 0},
    {"SECTOR_ZUID", &Ontwerp::SECTOR_ZUID, FigureRole::Result, 'A'},
    {"SECTOR_NOORD", &Ontwerp::SECTOR_NOORD, FigureRole::Result, 'B'},
    {"SECTOR_AANDRIJFARM", &Ontwerp::SECTOR_AANDRIJFARM, FigureRole::Result, 'C'},
    {"SECT_DEEL", &Ontwerp::SECT_DEEL, FigureRole::Result, 'D'},
    {"KOORDE_NOORD", &Ontwerp::KOORDE_NOORD, FigureRole::Result, 'E'},
    {"KOORDE_ZUID", &Ontwerp::KOORDE_ZUID, FigureRole::Result, 'F'},
    {"DRAADEIND_MINUUT", &Ontwerp::DRAADEIND_MINUUT, FigureRole::DriveResult, 0},
    {"AANDRIJFARM_MINUUT", &Ontwerp::AANDRIJFARM_MINUUT, FigureRole::DriveResult, 0},
    {"VERTRAGING", &Ontwerp::VERTRAGING, FigureRole::DriveResult, 0},
    {"SEC_AS", &Ontwerp::SEC_AS, FigureRole::DriveResult, 0},
    {"D", &Ontwerp::D, FigureRole::Angle, 0},
};

int width(FigureRole role) {
    return role == FigureRole::DriveInput || role == FigureRole::DriveResult ? DRIVE_WIDTH : GEOMETRY_WIDTH;
}

// These words are part of the JSON that readers match on. The switch has no default, so a compiler
// can warn when a new role lacks its word.
const char* roleName(FigureRole role) {
    switch (role) {
    case FigureRole::Input: return "input";
    case FigureRole::Result: return "result";
    case FigureRole::DriveInput: return "driveInput";
    case FigureRole::DriveResult: return "driveResult";
    case FigureRole::Angle: return "angle";
    }
    return "";
}

}  // namespace

std::vector<DesignFigure> designFigures() {
    std::vector<DesignFigure> figures;
    for (const FigureField& f : FIELDS)
        figures.push_back({f.name, f.role, f.tag, numberText((ONTWERP.*f.field).value(), width(f.role), DECIMALS)});
    return figures;
}

std::string designFiguresJson() {
    JsonText json;
    // The flag lets a reader tell zeros that stand for "not given" from calculated drive results.
    json.beginObject().key("STAPPEN_MOTOR").boolean(ONTWERP.STAPPEN_MOTOR).key("figures").beginArray();
    for (const DesignFigure& figure : designFigures()) {
        json.beginObject().key("name").string(figure.name).key("role").string(roleName(figure.role));
        // The key is left out rather than written empty: SECTOR_ZUID carries "tag" with "A", while
        // SPOED has no "tag" at all.
        if (figure.tag != 0) json.key("tag").string(std::string(1, figure.tag));
        json.key("text").string(figure.text).endObject();
    }
    json.endArray().endObject();
    return json.text();
}
