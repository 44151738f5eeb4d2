#pragma once
// The report file: asks a name and writes the 32 lines of inputs and results, each ending in
// CR LF. An empty name sends the lines to standard output instead.

void NAARFILE();
