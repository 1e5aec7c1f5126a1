# The test library_graph_acyclic: configures this tree afresh with the options of this build,
# has CMake write its target graph and fails on a cycle in it.
# Included at the end of the top CMakeLists.txt, once every option is declared.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(kw_graph_dir ${CMAKE_BINARY_DIR}/library-graph)
set(kw_graph_cache "")
get_cmake_property(kw_cache_names CACHE_VARIABLES)
foreach(name IN LISTS kw_cache_names)
  get_property(type CACHE ${name} PROPERTY TYPE)
  if(type STREQUAL "INTERNAL" OR type STREQUAL "STATIC")
    continue()
  endif()
  if(name MATCHES "^KW_" OR name MATCHES "^(CMAKE_PREFIX_PATH|CMAKE_MAKE_PROGRAM|CMAKE_C_COMPILER|CMAKE_CXX_COMPILER|Qt6_DIR)$")
    string(REPLACE "\\" "\\\\" value "${${name}}")
    string(REPLACE "\"" "\\\"" value "${value}")
    string(APPEND kw_graph_cache "set(${name} \"${value}\" CACHE ${type} \"\")\n")
  endif()
endforeach()
file(WRITE ${CMAKE_BINARY_DIR}/library-graph-cache.cmake "${kw_graph_cache}")

add_test(NAME library_graph_acyclic
  COMMAND ${CMAKE_COMMAND}
    -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
    -DGRAPH_DIR=${kw_graph_dir}
    -DINITIAL_CACHE=${CMAKE_BINARY_DIR}/library-graph-cache.cmake
    -DGENERATOR=${CMAKE_GENERATOR}
    -DPYTHON=${Python3_EXECUTABLE}
    -DCHECKER=${CMAKE_SOURCE_DIR}/tools/check_library_graph.py
    -P ${CMAKE_SOURCE_DIR}/cmake/CheckLibraryGraph.cmake)

# The checker itself, on small graphs with and without cycles.
add_test(NAME library_graph_checker
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/test_check_library_graph.py)
