# What a build with em++ (Emscripten) needs, in one place; nothing in any other build.
#
# Every run-time error travels to main() as a C++ exception, and em++ leaves exceptions out
# unless each compile and the link ask for them.
#
# A page's console is its own back end: none of the terminal's sources on descriptors compile here.
#
# sectorplan_node_program(TARGET) makes TARGET a program for node, as CTest runs it: one .js file
# with the WebAssembly inside (node 20's fetch cannot load a separate .wasm for Emscripten 3.1.6's
# loader), the host's files reached directly, and main()'s status as node's exit status.
#
# sectorplan_page_program(TARGET) makes TARGET the program of a web page (web/program.cmake):
# made by createSectorplan(), one fresh instance a run; its keys awaited through Asyncify, whose
# stack must hold the deepest wait (a smaller one aborts at the first prompt). After Asyncify has
# suspended main(), its return value is lost, so the run always ends through exit().
#
# The build is configured with emcmake and the emulator given as node itself (emcmake's own
# adds a flag that node 20 rejects); EM_CACHE stays unset, for Debian's prebuilt libraries:
#   emcmake cmake -S . -B build-wasm -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node
if(NOT EMSCRIPTEN)
  return()
endif()

# Emscripten's optimiser runs in node when it links, and finds Debian's acorn (node-acorn) only
# through NODE_PATH.
if(IS_DIRECTORY /usr/share/nodejs/acorn)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
endif()

add_compile_options(-fexceptions)
add_link_options(-fexceptions)

function(sectorplan_node_program target)
  target_link_options(${target} PRIVATE -sENVIRONMENT=node -sSINGLE_FILE=1 -sNODERAWFS=1 -sEXIT_RUNTIME=1
                      -sALLOW_MEMORY_GROWTH=1)
endfunction()

# The functions that are on the stack while the page's program waits for a key: only these are
# instrumented by Asyncify. Left to itself, Asyncify counts every call through a pointer, a
# virtual function or an exception's invoke_ as one that may wait, and instruments nearly the
# whole program (the JSON of the pass's design, the drawing, libc's printf): a quarter more
# WebAssembly, and every call in a pass slower. The waits: a READKEY or READLINE of the dialogue
# (SECTORPLAN and what it calls), through the console's back end for the page, to the page's
# awaitBytes or emscripten_sleep (console/text/browser_back_end.cpp). The program waits nowhere
# else; a new wait on another path must be added here. Names as the WebAssembly's names section
# writes them; the ones with a "*" may be inlined into their callers.
set(SECTORPLAN_PAGE_WAITS
    "main"
    "SECTORPLAN()"
    "STAPPENMOTOR*"
    "NAARFILE*"
    "ZIJAANZICHT*"
    "*askNumbers*"
    "(anonymous namespace)::ask*"
    "READKEY()"
    "READLINE()"
    "READNUMBER()"
    "(anonymous namespace)::nextKey*"
    "BrowserBackEnd::waitForKey(int, KeyUse)"
    "KeySource::next*"
    "KeySource::nextByte(int, bool, int&, ConsoleBackEnd&)"
    "PageByteSource::refill(int)"
    "PageByteSource::waitForWake(int)")
list(JOIN SECTORPLAN_PAGE_WAITS "\n" waits)
set(SECTORPLAN_PAGE_WAITS_FILE ${CMAKE_BINARY_DIR}/page-waits.txt)
# Written only when it changes, so that a new configure does not link the page again.
file(CONFIGURE OUTPUT ${SECTORPLAN_PAGE_WAITS_FILE} CONTENT "${waits}\n")

function(sectorplan_page_program target)
  target_link_options(${target} PRIVATE -sASYNCIFY -sASYNCIFY_ONLY=@${SECTORPLAN_PAGE_WAITS_FILE}
                      -sASYNCIFY_STACK_SIZE=65536 -sEXIT_RUNTIME=1 -sENVIRONMENT=web
                      -sMODULARIZE=1 -sEXPORT_NAME=createSectorplan
                      -sINCOMING_MODULE_JS_API=[sectorplanPage,onExit,print,printErr,locateFile,noInitialRun,instantiateWasm])
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${SECTORPLAN_PAGE_WAITS_FILE})
endfunction()
