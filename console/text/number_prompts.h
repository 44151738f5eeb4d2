#pragma once
// Number questions from a table: each prompt written without a line end, then one number read
// from the typed line into its field of the record, in the table's order. The record is the
// caller's: each dialogue keeps its own table of prompts and fields.
#include <cstddef>

#include "console/numbers/real.h"
#include "console/text/console.h"

template <class Record>
struct NumberPrompt {
    const char* prompt;
    Real Record::*field;
};

template <class Record, std::size_t N>
void askNumbers(Record& record, const NumberPrompt<Record> (&prompts)[N]) {
    for (const NumberPrompt<Record>& p : prompts) {
        WRITE(p.prompt);
        record.*p.field = READNUMBER();
    }
}
