#pragma once
// One text file written from its start, line by line, every line ending in CR LF. Every failure
// ends the run with a run-time error: the system's error number, or 101 when the disk is full.
// Natively the file is made by rewrite (text_file.cpp); a build with no files of its own (em++,
// for a browser) makes it only at the close, as a download of that name, and its rewrite and
// close are written beside that build's bridge to the browser.
#include <string>
#include <string_view>

#include "console/run/checked_write.h"

class TextFile {
public:
    // Creates the named file, or empties an existing one; the path itself is written, so an
    // existing file is replaced in place.
    void rewrite(const char* name);
    // Gathered for the close, where each kind of file sends its lines its own way.
    void writeLine(std::string_view text) {
        lines_ += text;
        lines_ += LINE_END;
    }
    void close();

private:
#ifdef __EMSCRIPTEN__
    std::string name_;  // no files of its own: the file is made at the close, by this name
#else
    int fd_ = -1;  // the file, made by rewrite
#endif
    std::string lines_;  // written, all at once, when the file is closed
};
