# Shared build rules for every Bloomhold target.

set(BLOOMHOLD_WARNINGS
  -Wall -Wextra -Wpedantic -Werror
  -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough
  -Wcast-qual -Wformat=2 -Wmissing-declarations)
# GCC 12 at -O3 reports overlapping copies inside std::string that cannot happen (a known
# false -Wrestrict); keep it a warning so the release preset builds.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND BLOOMHOLD_WARNINGS -Wno-error=restrict)
endif()

function(bloomhold_flags target)
  target_compile_options(${target} PRIVATE ${BLOOMHOLD_WARNINGS})
  if(BLOOMHOLD_FUZZ)
    # clang's warnings differ from the GCC builds that keep them errors; here they are shown only,
    # so a change that builds clean in dev and asan never breaks the fuzz run.
    target_compile_options(${target} PRIVATE -Wno-error
      -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  elseif(BLOOMHOLD_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# bloomhold_library(<name> [EXCLUDE <subdir>...] DEPS <targets>...)
# One static library per src/ folder; sources are every .cpp below the folder.
function(bloomhold_library name)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${CMAKE_CURRENT_SOURCE_DIR}/${ex}/")
  endforeach()
  if(NOT sources)
    return()  # folder not written yet
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  bloomhold_flags(${name})
endfunction()

# bloomhold_tests(<folder> DEPS <targets>... [LABELS <labels>...] [TIMEOUT <seconds>])
# One GoogleTest program per tests/ folder; every test case becomes a ctest test. TIMEOUT
# overrides the preset's limit for each of its tests.
function(bloomhold_tests folder)
  cmake_parse_arguments(ARG "" "TIMEOUT" "DEPS;LABELS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  set(exe ${folder}_tests)
  add_executable(${exe} ${sources})
  target_include_directories(${exe} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(${exe} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${exe} PRIVATE
    BLOOMHOLD_ASSETS_DIR="${BLOOMHOLD_ASSETS_DIR}"
    BLOOMHOLD_TEST_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures")
  bloomhold_flags(${exe})
  include(GoogleTest)
  set(properties)
  if(ARG_LABELS)
    list(APPEND properties LABELS "${ARG_LABELS}")
  endif()
  if(ARG_TIMEOUT)
    list(APPEND properties TIMEOUT ${ARG_TIMEOUT})
  endif()
  if(properties)
    list(PREPEND properties PROPERTIES)
  endif()
  gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY "${CMAKE_BINARY_DIR}" ${properties})
endfunction()

# bloomhold_bench(<name> SOURCES <files>... DEPS <targets>...)
function(bloomhold_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE BLOOMHOLD_ASSETS_DIR="${BLOOMHOLD_ASSETS_DIR}")
  bloomhold_flags(${name})
endfunction()

# bloomhold_fuzzer(<name> SOURCES <files>... DEPS <targets>...)
# A libFuzzer target (fuzz preset only); scripts/fuzz.sh runs it on tests/fuzz/corpus/<name>.
function(bloomhold_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_compile_definitions(${name} PRIVATE BLOOMHOLD_ASSETS_DIR="${BLOOMHOLD_ASSETS_DIR}")
  bloomhold_flags(${name})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzzers ${name})
endfunction()
