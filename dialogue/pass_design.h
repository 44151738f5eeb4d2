#pragma once
// The pass's design handed out as one JSON object, for whoever shows it outside the console:
// {"design": the figures' number texts (designFiguresJson, report/design_figures.h),
//  "drawing": the side view's lines and texts as vectors (vectorDrawingJson,
//  console/window/vector_drawing.h), "marks": the side view's marks (marksJson, sideview/marks.h),
//  none where the side view cannot be drawn}.
// Made from the design record after the pass's results; the run and the screen stay as they were.
#include <string>

std::string passDesignJson();
