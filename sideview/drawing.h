#pragma once
// The side view's picture on the open graphics screen, from the design in ONTWERP: the twenty
// lines of the design, then the legend with the three sector diameters and the restart question.

// The lines in their order, colours and styles. A coordinate that does not fit ends the run
// (207 or 201); the lines drawn before it stay.
void drawDesignLines();

// The thirteen texts of the legend, drawn over the lines where they cross.
void drawLegend();
