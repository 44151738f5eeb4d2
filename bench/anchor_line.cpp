// The page's anchor: the least a WebAssembly program in a page can do, one line written and the
// end. bench/page builds it with em++ and loads it in a page with the page's own xterm.js, beside
// sectorplan's page, so that what the page costs beyond loading a terminal and a program shows.
#include <cstdio>

int main() {
    std::puts("sectorplan");
    return 0;
}
