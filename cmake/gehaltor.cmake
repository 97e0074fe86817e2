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

# gehaltor_add_window_tests(<prefix> SOURCES ... LIBS ...): the windows of a folder over a
# WindowContext of a fresh case, without the main window: one Qt Test program per source, named
# <prefix>_<file name>, on the offscreen platform, each with a program home of its own.
function(gehaltor_add_window_tests prefix)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    if(NOT GEHALTOR_TESTS)
        return()
    endif()
    foreach(source ${ARG_SOURCES})
        get_filename_component(name ${source} NAME_WE)
        set(target ${prefix}_${name})
        add_executable(${target} ${source})
        target_link_libraries(${target} PRIVATE ${ARG_LIBS} gehaltor_warnings)
        set_target_properties(${target} PROPERTIES AUTOMOC ON)
        add_test(NAME ${target} COMMAND ${target})
        set_tests_properties(${target} PROPERTIES ENVIRONMENT
            "QT_QPA_PLATFORM=offscreen;GEHALTOR_HOME=${CMAKE_CURRENT_BINARY_DIR}/home-${name}")
    endforeach()
endfunction()
