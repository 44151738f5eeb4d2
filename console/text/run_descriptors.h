#pragma once
// The descriptors a back end on a terminal, a pipe or a file takes over for the run.
struct RunDescriptors {
    int input;
    int output;
};

// Standard input, and standard output through a descriptor of the console's own, so that
// whatever silences a library's output on standard output silences nothing of ours. A closed
// standard descriptor is first kept closed in effect, so that no file opened later takes its place.
RunDescriptors standardDescriptors();
