# kw_add_whole_program_test(TARGET FAMILY ZEL|QOM SOURCES ... [OFFSCREEN])
# A test program that runs the real program in its own process (tests/app/WholeProgram.h).
# It lives in a private program directory whose skins, packs, manuals, style sheet and SDK
# libraries are links into the real one, so its settings and screenshots stay its own.
# The test runs under a private Xvfb display (tests/app/with_xvfb.sh) and is skipped
# without one; its ctest name is the target's. With OFFSCREEN it runs on Qt's offscreen
# platform instead and needs no display.
# kw_make_program_dir(DIR): a private program directory whose skins, packs, manuals, style
# sheet, SDK libraries and workbook reader are links into the real one (also used by
# benchmarks and unit tests).
# kw_program_dir_dependencies(TARGET): TARGET needs what those links point to.
function(kw_make_program_dir dir)
  file(MAKE_DIRECTORY ${dir})
  foreach(item Skin Lang Manual Style.css libkwnetsdk.so libkwconfigsdk.so kwxlsreader
               qt_zh_CN.qm qtbase_zh_CN.qm qtmultimedia_zh_CN.qm)
    if(NOT EXISTS ${dir}/${item} AND NOT IS_SYMLINK ${dir}/${item})
      file(CREATE_LINK ${KW_BIN_DIR}/${item} ${dir}/${item} SYMBOLIC)
    endif()
  endforeach()
endfunction()

function(kw_program_dir_dependencies target)
  add_dependencies(${target} kwnetsdk kwconfigsdk kwxlsreader kw_skin kw_lang_packs kw_manuals)
endfunction()

# The program of a whole-program test or benchmark, in its own private program directory.
function(kw_whole_program_executable target family)
  string(TOLOWER ${family} lower)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_bin)
  kw_make_program_dir(${dir})
  add_executable(${target} ${ARGN})
  target_link_libraries(${target} PRIVATE kw_whole_program kw_variant_${lower} Qt6::Test)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${dir})
  kw_program_dir_dependencies(${target})
endfunction()

function(kw_add_whole_program_test target)
  cmake_parse_arguments(ARG "OFFSCREEN" "FAMILY" "SOURCES" ${ARGN})
  kw_whole_program_executable(${target} ${ARG_FAMILY} ${ARG_SOURCES})
  if(ARG_OFFSCREEN)
    add_test(NAME ${target} COMMAND $<TARGET_FILE:${target}>)
    set_tests_properties(${target} PROPERTIES TIMEOUT 240
                         ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;LC_ALL=C.UTF-8")
  else()
    add_test(NAME ${target} COMMAND ${CMAKE_SOURCE_DIR}/tests/app/with_xvfb.sh $<TARGET_FILE:${target}>)
    set_tests_properties(${target} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 240
                         ENVIRONMENT "QT_QPA_PLATFORM=xcb;LANG=C.UTF-8;LC_ALL=C.UTF-8")
  endif()
endfunction()

# kw_add_whole_program_bench(TARGET FAMILY ZEL|QOM SOURCES ...)
# A benchmark program that runs the real program: built like a whole-program test in its own
# private program directory, with no ctest test. A launcher of the same name in bench-bin/ runs
# it under a private Xvfb, so ./bench.sh finds it with the other benchmarks.
function(kw_add_whole_program_bench target)
  cmake_parse_arguments(ARG "" "FAMILY" "SOURCES" ${ARGN})
  kw_whole_program_executable(${target} ${ARG_FAMILY} ${ARG_SOURCES})
  if(DEFINED KW_BENCH_DIR)
    file(GENERATE OUTPUT ${KW_BENCH_DIR}/${target}
         CONTENT "#!/bin/sh\nexec ${CMAKE_SOURCE_DIR}/tests/app/with_xvfb.sh $<TARGET_FILE:${target}> \"$@\"\n"
         FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endfunction()
