# cmake -DSOURCE_DIR= -DGRAPH_DIR= -DINITIAL_CACHE= -DGENERATOR= -DPYTHON= -DCHECKER= -P CheckLibraryGraph.cmake
# Configures SOURCE_DIR in GRAPH_DIR (emptied first), writes the graph of its targets
# without the packages found outside the tree, and runs the cycle checker on it.
foreach(var SOURCE_DIR GRAPH_DIR INITIAL_CACHE GENERATOR PYTHON CHECKER)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE ${GRAPH_DIR})
file(MAKE_DIRECTORY ${GRAPH_DIR})
file(WRITE ${GRAPH_DIR}/CMakeGraphVizOptions.cmake
  "set(GRAPHVIZ_EXTERNAL_LIBS FALSE)\n"
  "set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)\n"
  "set(GRAPHVIZ_GENERATE_DEPENDERS FALSE)\n")

execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${GRAPH_DIR} -G ${GENERATOR} -C ${INITIAL_CACHE}
          --graphviz=${GRAPH_DIR}/targets.dot
  RESULT_VARIABLE configured
  OUTPUT_FILE ${GRAPH_DIR}/configure.log
  ERROR_FILE ${GRAPH_DIR}/configure.log)
if(NOT configured EQUAL 0)
  file(READ ${GRAPH_DIR}/configure.log log)
  message(FATAL_ERROR "configuring ${SOURCE_DIR} failed:\n${log}")
endif()

execute_process(COMMAND ${PYTHON} ${CHECKER} ${GRAPH_DIR}/targets.dot RESULT_VARIABLE checked)
if(NOT checked EQUAL 0)
  message(FATAL_ERROR "the target graph has a cycle or cannot be read (${GRAPH_DIR}/targets.dot)")
endif()
