// The report file in a web page: the page has no files of its own, so the lines become a
// download, named by the last part of the name (what follows its last "/"). A name whose last
// part names no file ("", "." or "..", as in "rapporten/") ends the run as a directory does on
// Linux: EISDIR, 21.
#include <cerrno>
#include <emscripten.h>
#include <string>

#include "console/run/failure.h"
#include "console/run/text_file.h"

namespace {

EM_JS(void, pageOfferDownload, (const char* name, const char* bytes, int length),
      { Module["sectorplanPage"].offerDownload(UTF8ToString(name), HEAPU8.slice(bytes, bytes + length)); });

std::string downloadName(const char* name) {
    const std::string path(name);
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string pendingName;

}  // namespace

void TextFile::rewrite(const char* name) {
    pendingName = downloadName(name);
    if (pendingName.empty() || pendingName == "." || pendingName == "..") runtimeError(failureCode(EISDIR));
    fd_ = 0;
}

void TextFile::close() {
    pageOfferDownload(pendingName.c_str(), lines_.data(), static_cast<int>(lines_.size()));
    lines_.clear();
    fd_ = -1;
}
