#pragma once
// The one way a run-time error leaves the code that met it: a RunError carrying the error code
// and the operation it happened in. The program's main reports it and ends the run with the code.

// Run-time error codes.
constexpr int ERROR_END_OF_INPUT = 100;
constexpr int ERROR_BAD_NUMBER = 106;
constexpr int ERROR_DIVISION_BY_ZERO = 200;
constexpr int ERROR_RANGE = 201;
constexpr int ERROR_OVERFLOW = 205;
constexpr int ERROR_INVALID_OPERATION = 207;
constexpr int ERROR_DISK_FULL = 101;

struct RunError {
    int code;
    const char* location;
};

// Names the operation that is running, so that a failure inside it says where it happened.
// Operations nest; the innermost one is the location.
class Operation {
public:
    explicit Operation(const char* name);
    ~Operation();
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;

private:
    const char* outer_;
};

// Ends the current operation with a run-time error.
[[noreturn]] void runtimeError(int code);
