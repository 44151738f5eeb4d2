#include "dialogue/pass_design.h"

#include "console/run/failure.h"
#include "console/run/json_text.h"
#include "console/window/vector_drawing.h"
#include "report/design_figures.h"
#include "sideview/marks.h"
#include "sideview/zijaanzicht.h"

namespace {

// The marks, or none for a design whose side view cannot be drawn: the drawing then says why.
std::string marks() {
    try {
        return marksJson(sideViewMarks());
    } catch (const RunError&) {
        return "[]";
    }
}

}  // namespace

std::string passDesignJson() {
    VectorDrawingDevice drawing;
    const int failure = drawSideViewOn(drawing);
    JsonText json;
    json.beginObject()
        .key("design")
        .json(designFiguresJson())
        .key("drawing")
        .json(vectorDrawingJson(drawing, failure))
        .key("marks")
        .json(marks())
        .endObject();
    return json.text();
}
