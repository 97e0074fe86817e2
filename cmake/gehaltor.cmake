# Helpers shared by the folders: one test executable per folder, benchmarks and fuzz targets.

# gehaltor_add_tests(<name> SOURCES ... LIBS ...)
function(gehaltor_add_tests name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    if(NOT GEHALTOR_TESTS OR NOT ARG_SOURCES)
        return()
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main
                                          gehaltor_warnings)
    target_compile_definitions(${name} PRIVATE
        GEHALTOR_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT "GEHALTOR_HOME=${CMAKE_CURRENT_BINARY_DIR}/home-unused")
endfunction()

# gehaltor_add_benchmark(<name> SOURCES ... LIBS ...)
function(gehaltor_add_benchmark name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    if(NOT GEHALTOR_BENCHMARKS OR NOT ARG_SOURCES)
        return()
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark gehaltor_warnings)
endfunction()

# gehaltor_add_fuzzer(<name> SOURCES ... LIBS ...)
function(gehaltor_add_fuzzer name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    if(NOT GEHALTOR_FUZZ)
        return()
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} gehaltor_warnings)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()
