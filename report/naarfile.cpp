/*
 * Builds the report as lines of text and writes them to a named file or to the console. A table
 * gives the fixed words of each line and, where there is one, the design field whose value goes
 * between them. reportLines fills in the values from ONTWERP, and NAARFILE only asks for the name
 * and picks the destination, so both destinations get the same text. The values are read at each
 * call, so the calculation must have run before it.
 */
#include "report/naarfile.h"

#include <iterator>
#include <string>

#include "calc/ontwerp.h"
#include "console/run/text_file.h"
#include "console/text/console.h"
#include "report/intostr.h"

namespace {

// Both texts are joined on without a test, so a line with nothing before or after its value needs
// "" and not nullptr.
struct ReportLine {
    const char* before;
    Real Ontwerp::*field;  // nullptr for a line of text only
    const char* after;
};

// A longer typed name is cut to this many characters without a message.
constexpr std::size_t NAME_LENGTH = 79;

// The rows appear in this order. Unlike the screen report, the drive rows are written whether or
// not drive data were given, which is why the warning near the top belongs to the text. Separating
// lines hold one space.
constexpr ReportLine REPORT_LINES[] = {
    {"INPUT EN OUTPUT WAARDEN VAN DE BEREKENING VAN EEN ", nullptr, ""},
    {"TWEE SECTOR PONCET PLATVORM", nullptr, ""},
    {" ", nullptr, ""},
    {"Waarschuwing: als er geen inputwaarden voor de aandrijving zijn ", nullptr, ""},
    {"ingevoerd, stelt het programma die op nul. De outputwaarden ", nullptr, ""},
    {"die zijn berekend voor de aandrijving zijn dan natuurlijk onzin ", nullptr, ""},
    {" ", nullptr, ""},
    {"INPUT WAARDEN", nullptr, ""},
    {"Hoogte van het zwaartepunt vanaf het platvorm: ", &Ontwerp::HOOGTE_RBOX, " cm"},
    {"Dikte van het platvorm ", &Ontwerp::DIKTE_PLATVORM, " cm"},
    {"Hoogte van de onderkant van het platvorm tot de bodem: ", &Ontwerp::HOOGTE_PLATVORM, " cm"},
    {"Hoek van de geografische breedte in graden: ", &Ontwerp::ALTITUDE, ""},
    {"Lengte van de aandrijfarm: ", &Ontwerp::LENGTE_AANDRIJFARM, " cm"},
    {"Noord_Zuid afmeting van het platvorm: ", &Ontwerp::BREEDTE_PLATVORM, " cm"},
    {"Aantal cm dat het platvorm buiten de sectors uitsteekt is: ", &Ontwerp::UITSTEEK, " cm"},
    {" ", nullptr, ""},
    {"Spoed van het draadeind in mm is: ", &Ontwerp::SPOED, ""},
    {"Aantal toeren per minuut van de motor is: ", &Ontwerp::MOTOR_MINUUT, ""},
    {"Doorsnee in mm of het aantal tandjes van de primaire as is: ", &Ontwerp::PRIM_AS, ""},
    {" ", nullptr, ""},
    {"OUTPUT WAARDEN:", nullptr, ""},
    {"De doorsnee van de zuidelijke sector is ", &Ontwerp::SECTOR_ZUID, " cm "},
    {"De doorsnee van de noordelijke sector is ", &Ontwerp::SECTOR_NOORD, " cm"},
    {"De doorsnee van de aandrijfarm sector is ", &Ontwerp::SECTOR_AANDRIJFARM, " cm"},
    {"De sectordelen onder het platvorm zijn ", &Ontwerp::SECT_DEEL, " cm lang"},
    {"De breedte van de noordelijke sector bij het platvorm is  ", &Ontwerp::KOORDE_NOORD, " cm"},
    {"De breedte van de zuidelijke sector bij het platvorm is  ", &Ontwerp::KOORDE_ZUID, " cm"},
    {" ", nullptr, ""},
    {"Onvertraagd is het tempo van het draadeind ", &Ontwerp::DRAADEIND_MINUUT, " mm per minuut"},
    {"Het tempo van de aandrijfarm moet zijn ", &Ontwerp::AANDRIJFARM_MINUUT, " mm per minuut "},
    {"De vertraging moet zijn ", &Ontwerp::VERTRAGING, " op 1 "},
    {"De doorsnee/aantal tandjes van de secundaire as is ", &Ontwerp::SEC_AS, ""},
};

// With HOOGTE_RBOX at 50 the row gives "Hoogte van het zwaartepunt vanaf het platvorm: 50.00 cm".
// The spaces around the value come from the table's own texts.
std::string reportLine(const ReportLine& line) {
    std::string text = line.before;
    if (line.field) text += INTOSTR2(ONTWERP.*line.field);
    return text + line.after;
}

}  // namespace

std::array<std::string, REPORT_LINE_COUNT> reportLines() {
    // Ties the table to the count in the header: with fewer rows the loop below would read past
    // the table's end, and with more the last ones would be dropped silently.
    static_assert(std::size(REPORT_LINES) == REPORT_LINE_COUNT);
    std::array<std::string, REPORT_LINE_COUNT> lines;
    for (std::size_t i = 0; i < REPORT_LINE_COUNT; ++i) lines[i] = reportLine(REPORT_LINES[i]);
    return lines;
}

void NAARFILE() {
    const Operation here("NAARFILE");
    WRITELN("Geef naam bestand");
    const std::string NAAMBESTAND = READLINE();
    const std::string name = NAAMBESTAND.substr(0, NAME_LENGTH);
    // Only a bare Enter gets here; a name made of spaces is not empty and goes on to the file
    // branch.
    if (name.empty()) {
        // Standard output is the console's own stream: the lines appear where it writes.
        for (const std::string& line : reportLines()) WRITELN(line);
        // Returns before the TextFile exists, so this choice opens no file.
        return;
    }
    TextFile BESTAND;
    BESTAND.rewrite(name.c_str());
    for (const std::string& line : reportLines()) BESTAND.writeLine(line);
    BESTAND.close();
}
