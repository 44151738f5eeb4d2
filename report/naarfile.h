#pragma once
// The report file: asks a name and writes the 32 lines of inputs and results, each ending in
// CR LF. An empty name sends the lines to standard output instead.
#include <array>
#include <cstddef>
#include <string>

void NAARFILE();

// The report's 32 lines from the design record as it stands, without their line ends: the one
// place they are made, for NAARFILE and for whoever else shows the report.
constexpr std::size_t REPORT_LINE_COUNT = 32;
std::array<std::string, REPORT_LINE_COUNT> reportLines();
