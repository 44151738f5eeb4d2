# The two files Debian wants in usr/share/doc/PACKAGE, made from the project's own:
#   copyright     LICENSE in the machine-readable copyright format;
#   changelog.gz  CHANGELOG.md (Keep a Changelog) as a Debian changelog, newest entry first,
#                 compressed with gzip -9n.
# Run as: cmake -DPACKAGE=... -DMAINTAINER=... -DLICENSE=... -DCHANGELOG=... -DOUT=DIR -P debian_docs.cmake
cmake_minimum_required(VERSION 3.25)

foreach(var PACKAGE MAINTAINER LICENSE CHANGELOG OUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "debian_docs.cmake: ${var} is not set")
  endif()
endforeach()
file(MAKE_DIRECTORY ${OUT})

# The lines of a text file as a list. A semicolon, CMake's list separator, is held as @SEMI@ and
# square brackets, which would keep separators from splitting, as @LB@ and @RB@, until the text
# is written.
function(read_lines file out)
  file(READ ${file} content)
  string(REPLACE ";" "@SEMI@" content "${content}")
  string(REPLACE "[" "@LB@" content "${content}")
  string(REPLACE "]" "@RB@" content "${content}")
  string(REGEX REPLACE "\n$" "" content "${content}")
  string(REPLACE "\n" ";" content "${content}")
  set(${out} "${content}" PARENT_SCOPE)
endfunction()

function(write_text file content)
  string(REPLACE "@SEMI@" ";" content "${content}")
  string(REPLACE "@LB@" "[" content "${content}")
  string(REPLACE "@RB@" "]" content "${content}")
  file(WRITE ${file} "${content}")
endfunction()

# --- copyright: the licence's title names it, its notice line is the Copyright field, the rest
# is the licence text, each line indented by one blank and an empty line written as " .".
read_lines(${LICENSE} licence_lines)
set(notice "")
set(text "")
foreach(l IN LISTS licence_lines)
  if(l MATCHES "^MIT License$")
    continue()
  elseif(l MATCHES "^Copyright " AND notice STREQUAL "")
    set(notice "${l}")
  elseif(l STREQUAL "")
    if(NOT text STREQUAL "")
      string(APPEND text " .\n")
    endif()
  else()
    string(APPEND text " ${l}\n")
  endif()
endforeach()
if(notice STREQUAL "")
  message(FATAL_ERROR "debian_docs.cmake: ${LICENSE} has no Copyright line")
endif()
# Debian calls the MIT licence with this text "Expat".
write_text(${OUT}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${PACKAGE}
Upstream-Contact: ${MAINTAINER}

Files: *
Copyright: ${notice}
License: Expat

License: Expat
${text}")

# --- changelog
# Days since 1970-01-01 of a civil date, for the day of the week the Debian date names.
function(day_of_week year month day out)
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
    math(EXPR month "${month} + 9")
  else()
    math(EXPR month "${month} - 3")
  endif()
  math(EXPR era "${year} / 400")
  math(EXPR yoe "${year} - ${era} * 400")
  math(EXPR doy "(153 * ${month} + 2) / 5 + ${day} - 1")
  math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")
  math(EXPR days "${era} * 146097 + ${doe} - 719468")
  math(EXPR weekday "(${days} + 4) % 7")  # 1970-01-01 was a Thursday
  set(names Sun Mon Tue Wed Thu Fri Sat)
  list(GET names ${weekday} name)
  set(${out} ${name} PARENT_SCOPE)
endfunction()

# Words of `item` wrapped into lines of at most 80 characters: "  * " first, then four blanks.
function(append_item item out)
  string(REGEX REPLACE "`" "" item "${item}")
  string(REGEX REPLACE "[ \t]+" ";" words "${item}")
  set(result "${${out}}")
  set(current "  *")
  foreach(w IN LISTS words)
    string(LENGTH "${current} ${w}" length)
    if(length GREATER 80 AND NOT current MATCHES "^ +\\*?$")
      string(APPEND result "${current}\n")
      set(current "   ")
    endif()
    string(APPEND current " ${w}")
  endforeach()
  string(APPEND result "${current}\n")
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
read_lines(${CHANGELOG} lines)
# The released entries, newest first: entry_versions and entry_days (YYYY-MM-DD) side by side,
# the wrapped changes of entry n in entry_items_n.
set(entry_versions "")
set(entry_days "")
set(count 0)
set(version "")
set(section "")
set(item "")
set(entry_items "")

macro(flush_item)
  if(NOT item STREQUAL "")
    append_item("${section}: ${item}" entry_items)
    set(item "")
  endif()
endmacro()

macro(flush_entry)
  flush_item()
  if(NOT version STREQUAL "")
    if(entry_items STREQUAL "")
      message(FATAL_ERROR "debian_docs.cmake: version ${version} lists no change")
    endif()
    list(APPEND entry_versions "${version}")
    list(APPEND entry_days "${day}")
    set(entry_items_${count} "${entry_items}")
    math(EXPR count "${count} + 1")
    set(entry_items "")
  endif()
endmacro()

foreach(l IN LISTS lines)
  if(l MATCHES "^## @LB@([0-9][^@]*)@RB@ - ([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])")
    flush_entry()
    set(version "${CMAKE_MATCH_1}")
    set(day "${CMAKE_MATCH_2}")
    set(section "")
  elseif(l MATCHES "^## ")
    # An entry without a released version (Unreleased) is not part of the package's history.
    flush_entry()
    set(version "")
  elseif(l MATCHES "^### (.+)$")
    flush_item()
    set(section "${CMAKE_MATCH_1}")
  elseif(l MATCHES "^- (.+)$")
    flush_item()
    set(item "${CMAKE_MATCH_1}")
  elseif(l MATCHES "^  +(.+)$" AND NOT item STREQUAL "")
    string(APPEND item " ${CMAKE_MATCH_1}")
  else()
    flush_item()
  endif()
endforeach()
flush_entry()
if(count EQUAL 0)
  message(FATAL_ERROR "debian_docs.cmake: ${CHANGELOG} has no released version")
endif()

# Each entry dated at noon of its day; entries of one day a minute apart, in their order, since
# a Debian changelog's every entry must be later than the one before it.
set(debian "")
math(EXPR last "${count} - 1")
foreach(n RANGE ${last})
  list(GET entry_versions ${n} version)
  list(GET entry_days ${n} day)
  set(older_same_day 0)
  foreach(o RANGE ${n} ${last})
    list(GET entry_days ${o} other)
    if(o GREATER n AND other STREQUAL day)
      math(EXPR older_same_day "${older_same_day} + 1")
    endif()
  endforeach()
  string(SUBSTRING "${day}" 0 4 y)
  string(SUBSTRING "${day}" 5 2 m)
  string(SUBSTRING "${day}" 8 2 d)
  math(EXPR m "${m}")
  math(EXPR d "${d}")
  day_of_week(${y} ${m} ${d} weekday)
  math(EXPR month_index "${m} - 1")
  list(GET months ${month_index} month)
  if(d LESS 10)
    set(d "0${d}")
  endif()
  if(older_same_day LESS 10)
    set(older_same_day "0${older_same_day}")
  endif()
  string(APPEND debian "${PACKAGE} (${version}) unstable; urgency=medium\n\n${entry_items_${n}}\n"
                       " -- ${MAINTAINER}  ${weekday}, ${d} ${month} ${y} 12:${older_same_day}:00 +0000\n")
  if(n LESS last)
    string(APPEND debian "\n")
  endif()
endforeach()
write_text(${OUT}/changelog "${debian}")
find_program(GZIP gzip REQUIRED)
execute_process(COMMAND ${GZIP} -9nf ${OUT}/changelog COMMAND_ERROR_IS_FATAL ANY)
