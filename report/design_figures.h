#pragma once
// The pass's design as data: each input and result of ONTWERP that the screen report or the
// report file shows, and the standing angle D, under its field's name, with its value as the
// screen report writes a number (two decimals, never cut: 1823.86 stays "1823.86", where the
// report file's short text cuts it to "1823.8"). Made from the record as it stands, for whoever
// shows the design outside the console.
#include <string>
#include <vector>

enum class FigureRole { Input, Result, DriveInput, DriveResult, Angle };

struct DesignFigure {
    const char* name;  // the field's name in ONTWERP
    FigureRole role;
    char tag;  // the side view's mark of it: '1' to '7' for an input, 'A' to 'F' for a result; 0 for none
    std::string text;
};

// In this order: the seven inputs (1 to 7) and the three of the drive in the dialogue's order,
// the six results (A to F) and the four drive results in the screen report's, then D. The drive's
// fields are there in every pass: zero where the drive was not given (STAPPEN_MOTOR false).
std::vector<DesignFigure> designFigures();

// The same as one JSON object: {"STAPPEN_MOTOR": whether the drive was given in this pass,
// "figures": [{"name", "role", "tag" (where there is one), "text"}, ...]}, the role one of
// "input", "result", "driveInput", "driveResult", "angle".
std::string designFiguresJson();
