# A floor is a library that may include only its own folders and those of the floors that it names.
# Each gets an include root that holds links to just its folders, so an include that points up does not compile.

function(add_floor name)
  cmake_parse_arguments(FLOOR "" "" "FOLDERS;ABOVE" ${ARGN})
  set(root ${CMAKE_BINARY_DIR}/floors/${name})
  file(MAKE_DIRECTORY ${root})
  foreach(folder ${FLOOR_FOLDERS})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${FLOOR_ABOVE})
  use_common_header(${name})
  set_property(GLOBAL APPEND PROPERTY ALL_FLOORS ${name})
endfunction()

function(use_common_header target)
  target_link_libraries(${target} PUBLIC common)
  target_precompile_headers(${target} REUSE_FROM common)
endfunction()

# Components register themselves by name, so a program keeps every object file of the game.
function(link_whole_game target)
  get_property(floors GLOBAL PROPERTY ALL_FLOORS)
  list(JOIN floors "," floors)
  target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${floors}>")
  set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,${floors}")
  use_common_header(${target})
endfunction()
