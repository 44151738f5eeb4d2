#pragma once
// The dialogue's number questions: each prompt written without a line end, then one number
// read from the typed line into its field of ONTWERP, in the table's order.
#include <cstddef>

#include "calc/ontwerp.h"
#include "console/text/console.h"

struct NumberPrompt {
    const char* prompt;
    Real Ontwerp::*field;
};

template <std::size_t N>
void askNumbers(const NumberPrompt (&prompts)[N]) {
    for (const NumberPrompt& p : prompts) {
        WRITE(p.prompt);
        ONTWERP.*p.field = READNUMBER();
    }
}
