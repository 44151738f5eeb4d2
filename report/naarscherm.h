#pragma once
// The results of the pass in the text window, in green: the six geometry lines and, when drive
// data were entered in this pass, the five drive lines.

void NAARSCHERM();
