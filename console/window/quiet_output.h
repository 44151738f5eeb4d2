#pragma once
// While one lives, whatever is written to standard output or standard error goes nowhere. The
// graphics library and the libraries it loads may talk for as long as the window lives; none of
// it may reach the console, whose own texts go out through a descriptor of its own.
class QuietOutput {
public:
    QuietOutput();
    ~QuietOutput();
    QuietOutput(const QuietOutput&) = delete;
    QuietOutput& operator=(const QuietOutput&) = delete;

private:
    int savedOut_ = -1;
    int savedErr_ = -1;
};
