// The report file in a web page: the page has no files of its own, so the lines become a
// download, named by the last part of the name (what follows its last "/"). A name whose last
// part names no file ("", "." or "..", as in "rapporten/") ends the run as a directory does on
// Linux: EISDIR, 21. The name's bytes are what was typed, UTF-8 as a terminal sends it; a name
// cut inside a character keeps its bytes here, and the page shows the broken piece as one
// replacement character, never losing what follows it.
#include <cerrno>
#include <string>

#include "console/page/bridge.h"
#include "console/run/failure.h"
#include "console/run/text_file.h"

namespace {

std::string downloadName(const char* name) {
    const std::string path(name);
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void TextFile::rewrite(const char* name) {
    name_ = downloadName(name);
    if (name_.empty() || name_ == "." || name_ == "..") runtimeError(failureCode(EISDIR));
}

void TextFile::close() {
    pageOfferDownload(name_, lines_);
    lines_.clear();
}
