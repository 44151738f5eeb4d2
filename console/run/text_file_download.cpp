// The report file in a web page: the page has no files of its own, so the lines become a
// download, named by the last part of the name (what follows its last "/"). A name whose last
// part names no file ("", "." or "..", as in "rapporten/") ends the run as a directory does on
// Linux: EISDIR, 21. The name's bytes are what was typed, UTF-8 as a terminal sends it; a name
// cut inside a character keeps its bytes here, and the page shows the broken piece as one
// replacement character, never losing what follows it.
#include <cerrno>
#include <emscripten.h>
#include <string>

#include "console/run/checked_write.h"
#include "console/run/failure.h"
#include "console/run/text_file.h"

namespace {

EM_JS(void, pageOfferDownload, (const char* name, int nameLength, const char* bytes, int length), {
    const text = new TextDecoder().decode(HEAPU8.subarray(name, name + nameLength));
    Module["sectorplanPage"].offerDownload(text, HEAPU8.slice(bytes, bytes + length));
});

// The lines of the pass's report, for the page's results panel: the same bytes a report file of
// this pass would hold.
EM_JS(void, pagePassReport, (const char* bytes, int length),
      { Module["sectorplanPage"].passReport(HEAPU8.slice(bytes, bytes + length)); });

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
    toPanel_ = false;
    fd_ = 0;
}

bool TextFile::rewriteResultsPanel() {
    toPanel_ = true;
    fd_ = 0;
    return true;
}

void TextFile::writeLine(std::string_view text) {
    lines_ += text;
    lines_ += LINE_END;
}

void TextFile::close() {
    if (toPanel_) {
        pagePassReport(lines_.data(), static_cast<int>(lines_.size()));
    } else {
        pageOfferDownload(pendingName.data(), static_cast<int>(pendingName.size()), lines_.data(),
                          static_cast<int>(lines_.size()));
    }
    lines_.clear();
    fd_ = -1;
}
