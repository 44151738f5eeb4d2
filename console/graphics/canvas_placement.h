#pragma once
// Where the canvas goes in a window of a given size: enlarged by the largest whole number that
// fits (at least 1), so pixels stay sharp, in the middle of the window; a window smaller than
// the canvas shows its top left part.
struct Placement {
    int scale, left, top;
};

Placement placeCanvas(int windowWidth, int windowHeight);
