# Precompiled headers: the standard library and engine headers nearly every game and test file
# includes. Parsing them once per target instead of once per file roughly halves a clean build.
set(SMASH_PCH_ENGINE
  <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <string> <string_view>
  <unordered_map> <variant> <vector>
  "${PROJECT_SOURCE_DIR}/platform/core/world.h"
  "${PROJECT_SOURCE_DIR}/platform/core/physics_components.h"
  "${PROJECT_SOURCE_DIR}/platform/core/audio_source.h"
  "${PROJECT_SOURCE_DIR}/platform/core/render_components.h"
  "${PROJECT_SOURCE_DIR}/platform/core/random.h"
  "${PROJECT_SOURCE_DIR}/platform/core/log.h"
  "${PROJECT_SOURCE_DIR}/platform/ui/widgets.h")

# Gives `target` the engine's precompiled headers. Test programs (TEST) share one set with
# GoogleTest's headers added, built once for all of them by `smash_test_pch`.
function(smash_precompile target)
  cmake_parse_arguments(PCH "TEST" "" "" ${ARGN})
  if(PCH_TEST)
    if(NOT TARGET smash_test_pch)
      file(WRITE ${CMAKE_BINARY_DIR}/smash_test_pch.cpp "// the shared precompiled headers of the tests\n")
      add_library(smash_test_pch OBJECT ${CMAKE_BINARY_DIR}/smash_test_pch.cpp)
      target_link_libraries(smash_test_pch PRIVATE smash_game GTest::gtest)
      target_precompile_headers(smash_test_pch PRIVATE ${SMASH_PCH_ENGINE} <gtest/gtest.h>)
      # The tests' optimisation level (tests/CMakeLists.txt): a header compiled otherwise is not used.
      target_compile_options(smash_test_pch PRIVATE ${SMASH_TEST_OPT})
    endif()
    target_precompile_headers(${target} REUSE_FROM smash_test_pch)
  else()
    target_precompile_headers(${target} PRIVATE ${SMASH_PCH_ENGINE})
  endif()
endfunction()
