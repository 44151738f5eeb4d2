# A library shows the rest of the program only the headers it names. They are linked, under their
# paths from the source root, into a tree of the library's own in the build folder, and that tree
# is what the library gives those that link it; the library's own sources see their whole folder
# besides. So an include of another room's inner header, or of a library not linked (one above),
# fails to compile. Symbolic links rather than copies: an edited header is seen without a new
# configure, and the compiler takes a header reached by two paths for one file.
#
# sectorplan_public_headers(TARGET HEADER...), called in the library's folder; the names are of
# files in that folder.
function(sectorplan_public_headers target)
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(public ${CMAKE_BINARY_DIR}/layers/${target}/public)
  set(own ${CMAKE_BINARY_DIR}/layers/${target}/own)
  file(REMOVE_RECURSE ${public} ${own})
  file(MAKE_DIRECTORY ${public}/${folder})
  foreach(header IN LISTS ARGN)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${header})
      message(FATAL_ERROR "${folder}/CMakeLists.txt names ${header} as public, and ${folder} has no such header")
    endif()
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${public}/${folder}/${header} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  target_include_directories(${target} INTERFACE ${public})
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_filename_component(parent ${own}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${own}/${folder} SYMBOLIC)
    target_include_directories(${target} PRIVATE ${own})
  endif()
endfunction()
