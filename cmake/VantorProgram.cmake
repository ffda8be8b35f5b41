# Helpers shared by every program's CMakeLists.txt.
#
# The run directory (build/run) holds every program, its data files and the
# launcher's command words: it is the working directory the programs expect.

set(VANTOR_RUN_DIR ${CMAKE_BINARY_DIR}/run CACHE INTERNAL "Directory the bundle runs from")
file(MAKE_DIRECTORY ${VANTOR_RUN_DIR})
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# vantor_add_program(<name> SOURCES <files...> [LIBS <libs...>])
# A program linked with the library, built into the run directory.
function(vantor_add_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Vantor ${ARG_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VANTOR_RUN_DIR})
endfunction()

# vantor_add_unit_test(<name> SOURCES <files...> [LIBS <libs...>])
# A GoogleTest binary run by CTest, one CTest entry per test case.
function(vantor_add_unit_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
    include(GoogleTest)
    gtest_discover_tests(${name}
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
        PROPERTIES TIMEOUT 120 LABELS unit
        DISCOVERY_TIMEOUT 30)
endfunction()

# vantor_add_e2e_test(<name> SCRIPT <file.py> [TIMEOUT <seconds>])
# An end-to-end test: the Python script starts its own X server, drives the
# program with real X input and checks the screen. See tests/e2e/vantor_e2e.py.
function(vantor_add_e2e_test name)
    cmake_parse_arguments(ARG "" "SCRIPT;TIMEOUT" "" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    add_test(NAME ${name}
        COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_SCRIPT}
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${ARG_TIMEOUT}
        LABELS e2e
        ENVIRONMENT "VANTOR_RUN_DIR=${VANTOR_RUN_DIR};VANTOR_BUILD_DIR=${CMAKE_BINARY_DIR};PYTHONPATH=${CMAKE_SOURCE_DIR}/tests/e2e;PYTHONDONTWRITEBYTECODE=1")
endfunction()

# vantor_copy_data(<source dir or file>... DESTINATION <dir relative to the run directory>)
# Copies data files into the run directory at build time.
function(vantor_copy_data)
    cmake_parse_arguments(ARG "" "DESTINATION;TARGET" "FILES" ${ARGN})
    set(outputs "")
    foreach(file ${ARG_FILES})
        get_filename_component(file_name ${file} NAME)
        set(out ${VANTOR_RUN_DIR}/${ARG_DESTINATION}/${file_name})
        add_custom_command(OUTPUT ${out}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${VANTOR_RUN_DIR}/${ARG_DESTINATION}
            COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${out}
            DEPENDS ${file})
        list(APPEND outputs ${out})
    endforeach()
    add_custom_target(${ARG_TARGET} ALL DEPENDS ${outputs})
endfunction()
