# A target is a folder: every .cpp file below it belongs to it, so adding a file needs no edit here.

function(find_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Includes are written from the root, but the root is on no include path. Each target has an include folder of its own
# with one link to its sources, so a file sees only the layers that its target uses.
function(expose_headers target scope folder)
  set(root "${PROJECT_BINARY_DIR}/include/${target}")
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY "${root}/${parent}")
  file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
  target_include_directories(${target} ${scope} "${root}")
endfunction()

# add_layer(NAME FOLDER [USES layers...] [PRIVATE libraries...])
function(add_layer name folder)
  cmake_parse_arguments(arg "" "" "USES;PRIVATE" ${ARGN})
  find_sources(sources ${folder})
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
  target_precompile_headers(${name} REUSE_FROM precompiled)
  expose_headers(${name} PUBLIC ${folder})
endfunction()

# add_program(NAME FOLDER OUTPUT_FOLDER libraries...)
function(add_program name folder output)
  find_sources(sources ${folder})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_precompile_headers(${name} REUSE_FROM precompiled)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/${output}")
  # Components, scenes and scenario words register themselves, so nothing else refers to their files.
  set_target_properties(${name} PROPERTIES LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,engine,game,scenes,harness")
  expose_headers(${name} PRIVATE ${folder})
endfunction()

# add_test_program(NAME FOLDER libraries...)
function(add_test_program name folder)
  add_program(${name} ${folder} tests ${ARGN} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} TEST_PREFIX "${name}/" DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
