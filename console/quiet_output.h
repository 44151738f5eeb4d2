#pragma once
// While one lives, whatever is written to standard output or standard error goes nowhere. The
// graphics library and the libraries it loads may talk while the window opens or closes; none
// of it may reach the console.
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
