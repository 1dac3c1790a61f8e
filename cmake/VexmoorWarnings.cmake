# Flags every target of the project is built with. Real-number code must not be contracted into fused
# multiply-adds (that changes bits), and fast-math is never used.
add_compile_options(-Wall -Wextra -ffp-contract=off -fno-fast-math)
# g++ 12 reports these three falsely inside the standard library's string code at -O3 (GCC bugs 105329, 105651).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-array-bounds)
endif()
# The math tests evaluate whole tables at compile time; clang's default step limit is far below g++'s.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options(-fconstexpr-steps=2147483647)
endif()
if(VEXMOOR_WERROR)
  add_compile_options(-Werror)
endif()

# vexmoor_add_test(NAME name SOURCES ... LIBS ...): one GoogleTest executable, registered with CTest.
function(vexmoor_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# vexmoor_add_bench(NAME name SOURCES ... LIBS ...): one Google Benchmark executable (built, not run by CI).
function(vexmoor_add_bench)
  cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${B_NAME} ${B_SOURCES})
  target_link_libraries(${B_NAME} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
