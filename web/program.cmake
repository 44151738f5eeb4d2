# The program for a web page, built by em++ in two forms from the same main(): sectorplan.js
# with sectorplan.wasm beside it, for a web server and for the one HTML file that works opened
# from disk (which carries the WebAssembly as base64 and compiles it once, web/program-code.js: a
# browser fetches no .wasm from file://), and sectorplan-single.js with the WebAssembly inside
# it, for the tests that run the program in node. Each run makes a fresh instance through
# createSectorplan(); the flags are in cmake/emscripten.cmake.
foreach(form IN ITEMS sectorplan sectorplan-single)
  add_executable(${form} main.cpp)
  target_link_libraries(${form} PRIVATE dialogue console_window)
  sectorplan_page_program(${form})
  set_target_properties(${form} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR} SUFFIX .js)
endforeach()
target_link_options(sectorplan-single PRIVATE -sSINGLE_FILE=1)

# The page in both forms, in page/: the folder around sectorplan.js and one self-contained
# sectorplan.html (web/make-page.mjs), with xterm.js from web/node_modules (npm ci in web/) and
# the project's version in the footer. Both carry the manual pages, English and Dutch, as HTML
# made by groff's html device (from Debian's groff); the folder has the Dutch one beside it too.
if(NOT EXISTS ${CMAKE_SOURCE_DIR}/web/node_modules/@xterm/xterm/lib/xterm.js)
  message(FATAL_ERROR "xterm.js not found: run npm ci in web/ (scripts/web does)")
endif()
find_program(SECTORPLAN_NODE node REQUIRED)
find_program(SECTORPLAN_GROFF groff REQUIRED)
# The page's build has no docs/ folder of its own: the manual pages are filled in here as docs/ does.
set(manual_pages)
foreach(lang IN ITEMS en nl)
  set(source ${CMAKE_SOURCE_DIR}/docs/sectorplan.1.in)
  if(NOT lang STREQUAL "en")
    set(source ${CMAKE_SOURCE_DIR}/docs/sectorplan.${lang}.1.in)
  endif()
  set(manual ${CMAKE_BINARY_DIR}/sectorplan.${lang}.1)
  configure_file(${source} ${manual} @ONLY)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/sectorplan.${lang}.html
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=0 ${SECTORPLAN_GROFF} -k -mandoc -Thtml ${manual} > sectorplan.${lang}.html
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DEPENDS ${manual}
    VERBATIM)
  list(APPEND manual_pages ${CMAKE_BINARY_DIR}/sectorplan.${lang}.html)
endforeach()
file(GLOB page_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*.html ${CMAKE_SOURCE_DIR}/web/*.css ${CMAKE_SOURCE_DIR}/web/*.js
     ${CMAKE_SOURCE_DIR}/web/*.mjs ${CMAKE_SOURCE_DIR}/web/*.webmanifest)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/page/index.html ${CMAKE_BINARY_DIR}/page/sectorplan.html
  COMMAND ${SECTORPLAN_NODE} ${CMAKE_SOURCE_DIR}/web/make-page.mjs ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/page
          ${PROJECT_VERSION}
  DEPENDS sectorplan sectorplan-single ${manual_pages} ${page_sources}
  VERBATIM)
add_custom_target(page ALL DEPENDS ${CMAKE_BINARY_DIR}/page/index.html ${CMAKE_BINARY_DIR}/page/sectorplan.html)
