# The program for a web page, built by em++ in two forms from the same main(): sectorplan.js
# with sectorplan.wasm beside it, for a web server, and sectorplan-single.js with the WebAssembly
# inside it, for the one HTML file that works opened from disk (a browser fetches no .wasm from
# file://). Each page load makes a fresh instance through createSectorplan().
#
# The keys are awaited through Asyncify, whose stack must hold the deepest wait (a smaller one
# aborts at the first prompt). After Asyncify has suspended main(), its return value is lost, so
# the run always ends through exit().
set(page_link_options
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sEXIT_RUNTIME=1 -sENVIRONMENT=web
  -sMODULARIZE=1 -sEXPORT_NAME=createSectorplan -sINCOMING_MODULE_JS_API=[sectorplanPage,onExit,print,printErr,locateFile,noInitialRun])
foreach(form IN ITEMS sectorplan sectorplan-single)
  add_executable(${form} main.cpp)
  target_link_libraries(${form} PRIVATE dialogue console_window)
  target_link_options(${form} PRIVATE ${page_link_options})
  set_target_properties(${form} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR} SUFFIX .js)
endforeach()
target_link_options(sectorplan-single PRIVATE -sSINGLE_FILE=1)

# The page in both forms, in page/: the folder around sectorplan.js and one self-contained
# sectorplan.html (web/make-page.mjs), with xterm.js from web/node_modules (npm ci in web/).
if(NOT EXISTS ${CMAKE_SOURCE_DIR}/web/node_modules/@xterm/xterm/lib/xterm.js)
  message(FATAL_ERROR "xterm.js not found: run npm ci in web/ (scripts/web does)")
endif()
find_program(SECTORPLAN_NODE node REQUIRED)
set(page_sources
  ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/web/sectorplan.css
  ${CMAKE_SOURCE_DIR}/web/sectorplan-page.js ${CMAKE_SOURCE_DIR}/web/make-page.mjs)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/page/index.html ${CMAKE_BINARY_DIR}/page/sectorplan.html
  COMMAND ${SECTORPLAN_NODE} ${CMAKE_SOURCE_DIR}/web/make-page.mjs ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/page
  DEPENDS sectorplan sectorplan-single ${page_sources}
  VERBATIM)
add_custom_target(page ALL DEPENDS ${CMAKE_BINARY_DIR}/page/index.html ${CMAKE_BINARY_DIR}/page/sectorplan.html)
