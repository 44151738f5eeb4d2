/*
 * Builds the text a run is expected to print, in pieces that a test strings together in the order
 * the program writes them, then compares with the captured output as one exact string. One pass is
 * the inputs, the drive question, the drive dialogue if it was asked for, the screen report, then
 * the file, side view and restart questions. Every piece goes through the same line joiner, so
 * each ends in CR LF and pieces can be added without a separator. The numbers are fixed results
 * for one set of inputs, so a change in that input, a wording or a rounding has to be made here
 * too.
 */
#pragma once
// The expected text of a run through pipes: lines joined by CR LF, as the program writes them.
#include <initializer_list>
#include <string>

// Each text gets its own line end, the last one included, so an empty string stands for a bare CR
// LF and an empty list for no output at all.
inline std::string lines(std::initializer_list<std::string> texts) {
    std::string all;
    for (const std::string& text : texts) all += text + "\r\n";
    return all;
}

// Title, prompts with the worked example's answers, and the empty line after them.
inline std::string workedExampleInputs() {
    // The input arrives through a pipe, so the answers behind the prompts are there because the
    // program writes them back. Trailing blanks, such as the two after "sectors", count in the
    // comparison.
    return lines({"Dit programma berekend de doorsnee van de sectors  ",
                  "van een twee-sector poncet-mount (input in centimeters) ", "",
                  "geef de hoogte van het zwaartepunt vanaf het platvorm 60", "geef de dikte van het platvorm 2",
                  "geef de hoogte van de onderkant van het platvorm tot de bodem 10",
                  "geef de hoek van de geografische breedte in graden 52", "geef de lengte van de aandrijfarm 20",
                  "geef de Noord_Zuid afmeting van het platvorm 60",
                  "geef het aantal cm dat het platvorm buiten de sectors uitsteekt 5", ""});
}

// Unlike the numbers, the key pressed here does not show: the line is the same after j and after
// n. Only what follows it tells the two apart.
inline std::string driveQuestion() { return lines({"wilt u ook de aandrijvingsspecificaties invoeren ? j/n "}); }

// Opens with the empty line that comes between the question and the first prompt, so it belongs in
// a transcript only when the question was answered with j.
inline std::string driveDialogue() {
    return lines({"", "geef de spoed van het draadeind in mm 1.25", "geef aantal toeren per minuut van de motor 60",
                  "geef de doorsnee in mm of het aantal tandjes van de primaire as 10"});
}

// The two blanks before 85.23 and 58.78 are part of the expected text. The report file words these
// lines differently, with capitals and a leading "De", so the two texts are kept apart.
inline std::string geometryResults() {
    return lines(
        {"de doorsnee van de zuidelijke sector is 69.43 cm ", "de doorsnee van de noordelijke sector is 128.06 cm",
         "de doorsnee van de aandrijfarm sector is 153.91 cm", "De sectordelen onder het platvorm zijn 16.24 cm lang",
         "breedte van de noordelijke sector bij het platvorm is  85.23 cm",
         "breedte van de zuidelijke sector bij het platvorm is  58.78 cm"});
}

// The leading empty string is the gap between the geometry lines and this block; without drive
// data the gap goes away together with the block.
inline std::string driveResults() {
    return lines({"", "de motor maakt  60.00 toeren per minuut ",
                  "onvertraagd is het tempo van het draadeind 75.00 mm per minuut ",
                  "het tempo van de aandrijfarm moet zijn 3.37 mm per minuut ", "De vertraging moet zijn 22.27 op 1 ",
                  "doorsnee secundaire as is 222.74 mm of tandjes"});
}

// What NAARSCHERM writes: the geometry lines, the drive block when asked, one empty line.
inline std::string screenReport(bool withDrive) {
    // The closing empty line is there in both cases: with drive data it follows the secondary
    // axle, without it the last geometry line.
    return geometryResults() + (withDrive ? driveResults() : "") + lines({""});
}

// The three questions that close a pass, in this order. The keys "nnj" refuse the file, refuse the
// drawing and start another pass; a j at the first one makes the program read a file name before
// it goes on.
inline std::string fileQuestion() { return lines({"Wilt u de output naar een bestand schrijven? j/n"}); }
inline std::string sideViewQuestion() { return lines({"Wilt u de grafische voorstelling zien ? j/n"}); }
inline std::string restartQuestion() { return lines({"wilt u nieuwe waarden invoeren? j/n"}); }

// The report file of the worked example; the drive values as given (zeros without drive data).
inline std::string reportFile(bool withDrive) {
    // Pitch times motor speed gives the thread's pace: 1.25 x 60 = 75.00. The other figures cannot
    // be rebuilt from the printed ones, since each is rounded by itself: 75.00 / 3.37 gives 22.26
    // where 22.27 is expected, and ten times 22.27 gives 222.70 where 222.74 is.
    const std::string spoed = withDrive ? "1.25" : "0.00", motor = withDrive ? "60.00" : "0.00",
                      prim = withDrive ? "10.00" : "0.00", draad = withDrive ? "75.00" : "0.00",
                      arm = withDrive ? "3.37" : "0.00", vertraging = withDrive ? "22.27" : "0.00",
                      sec = withDrive ? "222.74" : "0.00";
    // Always 32 lines, since missing drive data changes values and drops no line. Blank lines here
    // hold one space, where the screen's are empty. The first line is 50 characters with its
    // trailing blank, 52 bytes with CR LF, which is the limit the BetweenLines cases in
    // fault_test.cpp rely on.
    return lines({"INPUT EN OUTPUT WAARDEN VAN DE BEREKENING VAN EEN ",
                  "TWEE SECTOR PONCET PLATVORM",
                  " ",
                  "Waarschuwing: als er geen inputwaarden voor de aandrijving zijn ",
                  "ingevoerd, stelt het programma die op nul. De outputwaarden ",
                  "die zijn berekend voor de aandrijving zijn dan natuurlijk onzin ",
                  " ",
                  "INPUT WAARDEN",
                  "Hoogte van het zwaartepunt vanaf het platvorm: 60.00 cm",
                  "Dikte van het platvorm 2.00 cm",
                  "Hoogte van de onderkant van het platvorm tot de bodem: 10.00 cm",
                  "Hoek van de geografische breedte in graden: 52.00",
                  "Lengte van de aandrijfarm: 20.00 cm",
                  "Noord_Zuid afmeting van het platvorm: 60.00 cm",
                  "Aantal cm dat het platvorm buiten de sectors uitsteekt is: 5.00 cm",
                  " ",
                  "Spoed van het draadeind in mm is: " + spoed,
                  "Aantal toeren per minuut van de motor is: " + motor,
                  "Doorsnee in mm of het aantal tandjes van de primaire as is: " + prim,
                  " ",
                  "OUTPUT WAARDEN:",
                  "De doorsnee van de zuidelijke sector is 69.43 cm ",
                  "De doorsnee van de noordelijke sector is 128.06 cm",
                  "De doorsnee van de aandrijfarm sector is 153.91 cm",
                  "De sectordelen onder het platvorm zijn 16.24 cm lang",
                  "De breedte van de noordelijke sector bij het platvorm is  85.23 cm",
                  "De breedte van de zuidelijke sector bij het platvorm is  58.78 cm",
                  " ",
                  "Onvertraagd is het tempo van het draadeind " + draad + " mm per minuut",
                  "Het tempo van de aandrijfarm moet zijn " + arm + " mm per minuut ",
                  "De vertraging moet zijn " + vertraging + " op 1 ",
                  "De doorsnee/aantal tandjes van de secundaire as is " + sec});
}
