# kw_test_program(TARGET [TARGET...])
# A test or tool program: built in a private program directory of its own
# (<build folder>/<target>_bin/, see kw_make_program_dir), never in the real one, so it finds
# skins, packs, manuals, the style sheet, the SDK libraries and the workbook reader beside
# itself as the programs do, and what it writes there stays its own. It depends on all of them.
function(kw_test_program)
  foreach(target ${ARGN})
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_bin)
    kw_make_program_dir(${dir})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${dir})
    kw_program_dir_dependencies(${target})
  endforeach()
endfunction()

# kw_bench_program(TARGET [TARGET...])
# A benchmark program: built into bench-bin/, where ./bench.sh runs it, with the program
# directory's contents built first.
function(kw_bench_program)
  foreach(target ${ARGN})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KW_BENCH_DIR})
    kw_program_dir_dependencies(${target})
  endforeach()
endfunction()
