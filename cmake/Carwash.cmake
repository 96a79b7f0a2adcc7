# Shared build rules: every folder is one library target built from the sources it holds.

set(CARWASH_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)

if(CARWASH_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(CARWASH_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# Fuzzing (clang only): every library gets libFuzzer's coverage hooks and ASan + UBSan; only the fuzz
# programs link libFuzzer's main (carwash_fuzz in tests/fuzz), so the other programs still link as usual.
option(CARWASH_FUZZ "Build the libFuzzer programs of tests/fuzz (clang)" OFF)
if(CARWASH_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "CARWASH_FUZZ needs clang (cmake --preset fuzz)")
  endif()
  # Without "function": clang 14 cannot emit its check data for coroutines that carry coverage counters.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                      -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# carwash_library(<target> [PUBLIC <targets...>] [PRIVATE <targets...>])
# Builds every .cpp in the calling folder; the repository root is the include root. PUBLIC names what the
# folder's own headers include; everything else it uses is PRIVATE, so it does not leak to its users.
function(carwash_library target)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  # internal/ holds what only the folder's own layer may include (checked by tools/check-layers.sh).
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/internal/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/internal/*.h)
  add_library(${target} STATIC ${sources} ${headers})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${CARWASH_WARNINGS})
  target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# carwash_test(<target> [DEPS <targets...>] [LABELS <labels...>])
# One test program per folder under tests/; "threaded" marks the ones also run under ThreadSanitizer.
function(carwash_test target)
  cmake_parse_arguments(ARG "" "" "DEPS;LABELS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${target} ${sources})
  target_compile_options(${target} PRIVATE ${CARWASH_WARNINGS})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${target} PRIVATE CARWASH_ASSET_DIR="${CARWASH_ASSET_DIR}")
  include(GoogleTest)
  # The SDL drivers for tests are set by tools/test.sh: discovered tests take one value per property.
  # The ThreadSanitizer run builds only these (target threaded_tests), to keep CI short.
  if("threaded" IN_LIST ARG_LABELS)
    if(NOT TARGET threaded_tests)
      add_custom_target(threaded_tests)
    endif()
    add_dependencies(threaded_tests ${target})
  endif()
  if(ARG_LABELS)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS "${ARG_LABELS}")
  else()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST)
  endif()
endfunction()

# carwash_bench(<target> [DEPS <targets...>])
function(carwash_bench target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${target}*.cpp)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  target_compile_definitions(${target} PRIVATE CARWASH_ASSET_DIR="${CARWASH_ASSET_DIR}")
endfunction()
