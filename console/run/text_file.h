#pragma once
// One text file written from its start, line by line, every line ending in CR LF. Every failure
// ends the run with a run-time error: the system's error number, or 101 when the disk is full.
#include <string>
#include <string_view>

class TextFile {
public:
    // Creates the named file, or empties an existing one; the path itself is written, so an
    // existing file is replaced in place.
    void rewrite(const char* name);
    // The results panel of a web page in place of a file: the lines go to it when the file is
    // closed, and no file is made. Natively there is no panel: false, and nothing is written.
    bool rewriteResultsPanel();
    void writeLine(std::string_view text);
    void close();

private:
    int fd_ = -1;
    std::string lines_;     // written, all at once, when the file is closed
    bool toPanel_ = false;  // the page's results panel takes the lines, not a download
};
