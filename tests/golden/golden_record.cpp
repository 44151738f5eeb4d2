/*
 * Runs one design on the shared ONTWERP record and joins what comes out into one tab-separated
 * line. goldenRecord installs a recording device, then calculate starts a fresh record, reads the
 * tokens, computes, and only then makes the texts and the drawing. The texts go into a Run that
 * the caller holds, so whatever was made before a RunError still reaches the line. The hash is
 * taken last, from the state in which ONTWERP was left.
 */
#include "tests/golden/golden_record.h"

#include <cstdint>
#include <cstring>

#include "calc/drive.h"
#include "calc/geometry.h"
#include "calc/ontwerp.h"
#include "console/numbers/number_reading.h"
#include "console/numbers/number_text.h"
#include "console/run/failure.h"
#include "report/intostr.h"
#include "sideview/drawing.h"
#include "tests/sideview/recording_device.h"

namespace {

using Field = Real Ontwerp::*;

// Paired by index with GoldenDesign::geometry, so the two orders must stay the same: token 3 is
// the latitude and goes into ALTITUDE.
constexpr Field GEOMETRY_INPUTS[] = {&Ontwerp::HOOGTE_RBOX, &Ontwerp::DIKTE_PLATVORM,     &Ontwerp::HOOGTE_PLATVORM,
                                     &Ontwerp::ALTITUDE,    &Ontwerp::LENGTE_AANDRIJFARM, &Ontwerp::BREEDTE_PLATVORM,
                                     &Ontwerp::UITSTEEK};
// Paired by index with GoldenDesign::driveData in the same way.
constexpr Field DRIVE_INPUTS[] = {&Ontwerp::SPOED, &Ontwerp::MOTOR_MINUUT, &Ontwerp::PRIM_AS};

// The screen report: the six geometry results with width 2, the five drive lines with width 3.
constexpr Field SCREEN_GEOMETRY[] = {&Ontwerp::SECTOR_ZUID, &Ontwerp::SECTOR_NOORD, &Ontwerp::SECTOR_AANDRIJFARM,
                                     &Ontwerp::SECT_DEEL,   &Ontwerp::KOORDE_NOORD, &Ontwerp::KOORDE_ZUID};
constexpr Field SCREEN_DRIVE[] = {&Ontwerp::MOTOR_MINUUT, &Ontwerp::DRAADEIND_MINUUT, &Ontwerp::AANDRIJFARM_MINUUT,
                                  &Ontwerp::VERTRAGING, &Ontwerp::SEC_AS};

// The report file's values, in its order.
constexpr Field REPORT[] = {&Ontwerp::HOOGTE_RBOX,        &Ontwerp::DIKTE_PLATVORM,
                            &Ontwerp::HOOGTE_PLATVORM,    &Ontwerp::ALTITUDE,
                            &Ontwerp::LENGTE_AANDRIJFARM, &Ontwerp::BREEDTE_PLATVORM,
                            &Ontwerp::UITSTEEK,           &Ontwerp::SPOED,
                            &Ontwerp::MOTOR_MINUUT,       &Ontwerp::PRIM_AS,
                            &Ontwerp::SECTOR_ZUID,        &Ontwerp::SECTOR_NOORD,
                            &Ontwerp::SECTOR_AANDRIJFARM, &Ontwerp::SECT_DEEL,
                            &Ontwerp::KOORDE_NOORD,       &Ontwerp::KOORDE_ZUID,
                            &Ontwerp::DRAADEIND_MINUUT,   &Ontwerp::AANDRIJFARM_MINUUT,
                            &Ontwerp::VERTRAGING,         &Ontwerp::SEC_AS};

// FNV-1a over the bits of every real in the record, in the order of its fields.
std::uint64_t storedBitsHash() {
    // The order is part of the hash: moving, adding or dropping a field changes the last part of
    // every golden line.
    const Field all[] = {&Ontwerp::SECTOR_ZUID,
                         &Ontwerp::SECTOR_NOORD,
                         &Ontwerp::SECTOR_AANDRIJFARM,
                         &Ontwerp::ALTITUDE,
                         &Ontwerp::HOOGTE_ZWPUNT,
                         &Ontwerp::SCH_ZIJDE,
                         &Ontwerp::SCHZIJDE_BASIS,
                         &Ontwerp::LENGTE_AANDRIJFARM,
                         &Ontwerp::HOOGTE_AANDRIJFARM,
                         &Ontwerp::HOOGTE_RBOX,
                         &Ontwerp::DIKTE_PLATVORM,
                         &Ontwerp::HOOGTE_PLATVORM,
                         &Ontwerp::BASIS_BODEMR,
                         &Ontwerp::BASIS_BODEML,
                         &Ontwerp::BREEDTE_PLATVORM,
                         &Ontwerp::UITSTEEK,
                         &Ontwerp::PROJECTIE_SECDEEL,
                         &Ontwerp::A,
                         &Ontwerp::B,
                         &Ontwerp::C,
                         &Ontwerp::D,
                         &Ontwerp::E,
                         &Ontwerp::F,
                         &Ontwerp::PUNT,
                         &Ontwerp::BASIS_AANDRIJFARM,
                         &Ontwerp::SECT_DEEL,
                         &Ontwerp::KOORDE_NOORD,
                         &Ontwerp::KOORDE_ZUID,
                         &Ontwerp::R,
                         &Ontwerp::S,
                         &Ontwerp::V,
                         &Ontwerp::U,
                         &Ontwerp::Z,
                         &Ontwerp::HALFPLV,
                         &Ontwerp::HULPX,
                         &Ontwerp::HULPY,
                         &Ontwerp::HULPZ,
                         &Ontwerp::OMTREK_AANDRIJFARM,
                         &Ontwerp::AANDRIJFARM_MINUUT,
                         &Ontwerp::MOTOR_MINUUT,
                         &Ontwerp::SPOED,
                         &Ontwerp::VERTRAGING,
                         &Ontwerp::DRAADEIND_MINUUT,
                         &Ontwerp::PRIM_AS,
                         &Ontwerp::SEC_AS};
    std::uint64_t hash = 0xcbf29ce484222325;
    for (Field field : all) {
        // Hashing bits rather than text catches what two decimals hide: 1.001 and 1.002 both print
        // as 1.00 but hash differently.
        const double value = (ONTWERP.*field).value();
        unsigned char bytes[sizeof value];
        std::memcpy(bytes, &value, sizeof value);
        for (unsigned char b : bytes) hash = (hash ^ b) * 0x100000001b3;
    }
    return hash;
}

// Fills the digits from the right, four bits at a time, and keeps leading zeros so that the width
// is fixed at 16: for 0x1f, text[15] becomes 'f', text[14] becomes '1' and the rest stay '0'.
std::string hex(std::uint64_t value) {
    static const char DIGITS[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, value >>= 4) text[i] = DIGITS[value & 15];
    return text;
}

// The run of one design up to its end or its first run-time error, as the dialogue, the reports
// and the side view go through it.
struct Run {
    // Stays "-" unless goldenRecord catches a RunError.
    std::string error = "-";
    std::string screen, report, lines, legend;
};

// Fills `run` step by step instead of returning it, because a RunError may leave at any step and
// the parts already filled must survive. A part not reached stays empty.
void calculate(const GoldenDesign& design, Run& run, RecordingDevice& device) {
    // The record is global and designs follow one another, so without this a design that stops
    // early or has no drive would show and hash values of the one before.
    ONTWERP = Ontwerp();
    for (std::size_t i = 0; i < design.geometry.size(); ++i)
        ONTWERP.*GEOMETRY_INPUTS[i] = readNumberToken(design.geometry[i]);
    // Must come before the drive, which divides by the drive-arm sector computed here.
    BEREKENSECTORS();
    if (design.drive) {
        // Lives to the end of this block, so it covers reading the drive inputs and computing with
        // them, but not the texts below.
        const Operation here("STAPPENMOTOR");
        for (std::size_t i = 0; i < design.driveData.size(); ++i)
            ONTWERP.*DRIVE_INPUTS[i] = readNumberToken(design.driveData[i]);
        computeDrive();
        // Set only once computeDrive has returned; the screen part below looks at this flag, not
        // at design.drive.
        ONTWERP.STAPPEN_MOTOR = true;
    }
    // Both number parts are complete before the drawing starts, so an error while drawing still
    // leaves them in the line.
    for (Field field : SCREEN_GEOMETRY) run.screen += numberText((ONTWERP.*field).value(), 2, 2) + ";";
    if (ONTWERP.STAPPEN_MOTOR)
        for (Field field : SCREEN_DRIVE) run.screen += numberText((ONTWERP.*field).value(), 3, 2) + ";";
    // Goes through all twenty values even without a drive, so the number of entries is the same
    // for every design that gets this far.
    for (Field field : REPORT) run.report += INTOSTR2(ONTWERP.*field) + ";";

    const Operation here("ZIJAANZICHT");
    ONTWERP.GD = DETECT;
    INITGRAPH(ONTWERP.GD, ONTWERP.GM, "");
    drawDesignLines();
    drawLegend();
    CLOSEGRAPH();
    // Picks the legend's values out of the recorded calls by the opening words of their texts, and
    // keeps each from " (" on, which is how INTOSTR begins its text. A matching call must contain
    // " (", since substr throws when find gives npos. This comes after the drawing, so a run that
    // fails earlier has no legend part.
    for (const std::string& call : device.calls)
        if (call.find("\"linker") != std::string::npos || call.find("\"middelste") != std::string::npos ||
            call.find("\"rechter") != std::string::npos)
            run.legend += call.substr(call.find(" (")) + ";";
}

}  // namespace

// The worked example with its drive begins "60 2 10 52 20 60 5 | 1.25 60 10". Without a drive the
// inputs end in the space after the last token, and that space counts in the comparison.
std::string goldenRecord(const GoldenDesign& design) {
    std::string record;
    for (const std::string& token : design.geometry) record += token + " ";
    if (design.drive) {
        record += "|";
        for (const std::string& token : design.driveData) record += " " + token;
    }

    // Declared outside the try, so that the lines drawn before an error can still be read after
    // it.
    RecordingDevice device;
    useGraphicsDevice(&device);
    Run run;
    try {
        calculate(design, run, device);
    } catch (const RunError& e) {
        run.error = std::to_string(e.code) + " " + e.location;
        // The throw skipped the CLOSEGRAPH in calculate. This one also runs when the error came
        // before INITGRAPH.
        CLOSEGRAPH();
    }
    // The device is a local, so the pointer to it must be withdrawn before this function returns.
    useGraphicsDevice(nullptr);
    for (const DrawnLine& l : device.lines)
        run.lines += std::to_string(l.x1) + "," + std::to_string(l.y1) + "," + std::to_string(l.x2) + "," +
                     std::to_string(l.y2) + ";";
    // Seven parts, in the order that PARTS in the golden test names them. Empty parts keep their
    // tabs, so a part's position does not depend on how far the run came.
    return record + "\t" + run.error + "\t" + run.screen + "\t" + run.report + "\t" + run.lines + "\t" + run.legend +
           "\t" + hex(storedBitsHash());
}
