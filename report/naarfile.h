#pragma once
// The report file: asks a name and writes the 32 lines of inputs and results, each ending in
// CR LF. An empty name sends the lines to standard output instead.

void NAARFILE();

// The same 32 lines, as NAARFILE would write them now, handed to the results panel of a web
// page, whatever the user answers about the report file. Natively there is no panel: nothing
// happens.
void handReportToPage();
