# Language level, warnings, ccache and the precompiled header that every target shares.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "g++ 12 frees a temporary in a co_await expression twice. Use clang: cmake --preset default")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Designated initialisers that leave fields at their defaults are the house style.
add_compile_options(-pthread -Wall -Wextra -Wnon-virtual-dtor -Wimplicit-fallthrough -Werror
                    -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_compile_options(-Wno-missing-designated-field-initializers)
endif()

find_package(fmt REQUIRED)

set(common_headers algorithm array cmath coroutine cstdint functional map memory numeric optional set span string
                   string_view unordered_map utility variant vector fmt/format.h)
list(TRANSFORM common_headers REPLACE "(.+)" "<\\1>")
file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled OBJECT "${PROJECT_BINARY_DIR}/precompiled.cpp")
target_link_libraries(precompiled PRIVATE fmt::fmt)
target_precompile_headers(precompiled PRIVATE ${common_headers})

find_program(CCACHE ccache)
if(CCACHE)
  # A precompiled header holds absolute paths. So that checkouts still share their objects, ccache identifies it by
  # the .sum file beside it, and never stores the header itself (that would take the pch_defines sloppiness).
  file(WRITE "${PROJECT_BINARY_DIR}/CMakeFiles/precompiled.dir/cmake_pch.hxx.pch.sum"
       "${common_headers} ${fmt_VERSION} ${CMAKE_CXX_COMPILER_VERSION}\n")
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_SLOPPINESS=time_macros
      CCACHE_PCH_EXTSUM=1 CCACHE_DEPEND=1 CCACHE_NOHASHDIR=1 "${CCACHE}")
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # CMake would name the header's source as well, by an absolute path that ccache does not rewrite.
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
  endif()
endif()
