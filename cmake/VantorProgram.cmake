# Helpers shared by every program's CMakeLists.txt.
#
# The run directory (build/run) holds every program, its data files and the
# launcher's command words: it is the working directory the programs expect.
#
# Every program has one shape, and vantor_program() picks its folders up:
#
#   programs/<family>/<name>/
#       rules/        window-free code (any depth): the library <name>_rules, unit tested
#       app/          main, drawing and library calls: the program <name>
#       tools/        generators of its pictures and data, run by the build (vantor_generate)
#       data/         files copied into the run directory, keeping their sub-folders
#       tests/unit/   C++ tests named *_test.cpp (GoogleTest), Python tests named test_*.py
#       tests/e2e/    end-to-end tests named test_*.py, beside the helper modules they import
#
# A folder with nothing of its own holds a README.md that says why (data/ never copies it).
# Tests run in working directories under the build tree, never in the source tree.

set(VANTOR_RUN_DIR ${CMAKE_BINARY_DIR}/run CACHE INTERNAL "Directory the bundle runs from")
file(MAKE_DIRECTORY ${VANTOR_RUN_DIR})
find_package(Python3 REQUIRED COMPONENTS Interpreter)
include(GoogleTest)

# vantor_program(<name>
#     [LIBS <libs...>]             more libraries for the program (the rules and the library are linked already)
#     [RULES_LIBS <libs...>]       libraries the rules themselves need
#     [DATA_DESTINATION <dir>]     where data/ lands, relative to the run directory (default: the run directory)
#     [E2E_TIMEOUT <seconds>])     time limit of each end-to-end test (default 180)
#
# Makes the targets <name>_rules, <name>, <name>_unit_tests and one test per
# script. Unit tests see two definitions: VANTOR_PROGRAM_DIR (the program's
# source folder, for reading fixtures) and VANTOR_RUN_DIR.
function(vantor_program name)
    cmake_parse_arguments(ARG "" "DATA_DESTINATION;E2E_TIMEOUT" "LIBS;RULES_LIBS" ${ARGN})
    set(dir ${CMAKE_CURRENT_SOURCE_DIR})

    # rules/: an object library, so that objects which register themselves
    # (a static object in a file of their own) always link.
    file(GLOB_RECURSE rule_sources CONFIGURE_DEPENDS ${dir}/rules/*.cpp)
    if(rule_sources)
        add_library(${name}_rules OBJECT ${rule_sources})
        target_include_directories(${name}_rules PUBLIC ${dir}/rules)
        target_link_libraries(${name}_rules PUBLIC ${ARG_RULES_LIBS})
    else()
        add_library(${name}_rules INTERFACE)
        target_include_directories(${name}_rules INTERFACE ${dir}/rules)
        target_link_libraries(${name}_rules INTERFACE ${ARG_RULES_LIBS})
    endif()

    # app/: the program itself.
    file(GLOB_RECURSE app_sources CONFIGURE_DEPENDS ${dir}/app/*.cpp)
    vantor_add_program(${name} SOURCES ${app_sources} LIBS ${name}_rules ${ARG_LIBS})
    target_include_directories(${name} PRIVATE ${dir}/app)

    # data/: copied as it stands into the run directory.
    file(GLOB_RECURSE data_files CONFIGURE_DEPENDS LIST_DIRECTORIES false ${dir}/data/*)
    list(FILTER data_files EXCLUDE REGEX "/README\\.md$")
    if(data_files)
        set(outputs "")
        foreach(file ${data_files})
            file(RELATIVE_PATH relative ${dir}/data ${file})
            if(ARG_DATA_DESTINATION)
                set(relative ${ARG_DATA_DESTINATION}/${relative})
            endif()
            set(out ${VANTOR_RUN_DIR}/${relative})
            get_filename_component(out_dir ${out} DIRECTORY)
            add_custom_command(OUTPUT ${out}
                COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
                COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${out}
                DEPENDS ${file}
                VERBATIM)
            list(APPEND outputs ${out})
        endforeach()
        add_custom_target(${name}_data ALL DEPENDS ${outputs})
        add_dependencies(${name} ${name}_data)
    endif()

    # tests/unit/: one GoogleTest binary, and any Python unit tests.
    file(GLOB unit_sources CONFIGURE_DEPENDS ${dir}/tests/unit/*.cpp)
    if(unit_sources)
        vantor_add_unit_test(${name}_unit_tests SOURCES ${unit_sources} LIBS ${name}_rules)
        target_include_directories(${name}_unit_tests PRIVATE ${dir}/tests/unit)
        target_compile_definitions(${name}_unit_tests PRIVATE
            VANTOR_PROGRAM_DIR="${dir}" VANTOR_RUN_DIR="${VANTOR_RUN_DIR}")
        # Unit tests may read what the build puts in the run directory.
        add_dependencies(${name}_unit_tests ${name})
    endif()
    file(GLOB unit_scripts CONFIGURE_DEPENDS ${dir}/tests/unit/test_*.py)
    foreach(script ${unit_scripts})
        get_filename_component(script_name ${script} NAME_WE)
        vantor_add_python_test(${name}_${script_name} SCRIPT ${script} LABELS unit TIMEOUT 120)
    endforeach()

    # tests/e2e/: one test per script.
    if(NOT ARG_E2E_TIMEOUT)
        set(ARG_E2E_TIMEOUT 180)
    endif()
    file(GLOB e2e_scripts CONFIGURE_DEPENDS ${dir}/tests/e2e/test_*.py)
    foreach(script ${e2e_scripts})
        get_filename_component(script_name ${script} NAME_WE)
        string(REGEX REPLACE "^test_" "" short_name ${script_name})
        vantor_add_e2e_test(${name}_e2e_${short_name} SCRIPT ${script} TIMEOUT ${ARG_E2E_TIMEOUT})
    endforeach()
endfunction()

# vantor_generate(<program> <what> OUTPUTS <files...> COMMAND <command...> DEPENDS <files...>)
# Runs a generator from the program's tools/ at build time, before the program
# is built; <what> names the step in the build's output.
function(vantor_generate program what)
    cmake_parse_arguments(ARG "" "" "OUTPUTS;COMMAND;DEPENDS" ${ARGN})
    string(MAKE_C_IDENTIFIER "${what}" step)
    # Python generators leave no byte-code caches in the source tree.
    add_custom_command(OUTPUT ${ARG_OUTPUTS}
        COMMAND ${CMAKE_COMMAND} -E env PYTHONDONTWRITEBYTECODE=1 ${ARG_COMMAND}
        DEPENDS ${ARG_DEPENDS}
        COMMENT "${program}: ${what}"
        VERBATIM)
    add_custom_target(${program}_${step} ALL DEPENDS ${ARG_OUTPUTS})
    add_dependencies(${program} ${program}_${step})
endfunction()

# vantor_add_program(<name> SOURCES <files...> [LIBS <libs...>])
# A program linked with the library, built into the run directory.
function(vantor_add_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Vantor ${ARG_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VANTOR_RUN_DIR})
endfunction()

# A fresh working directory under the build tree for one test.
function(vantor_test_work_dir test_name out_var)
    set(work ${CMAKE_CURRENT_BINARY_DIR}/test_work/${test_name})
    file(MAKE_DIRECTORY ${work})
    set(${out_var} ${work} PARENT_SCOPE)
endfunction()

# vantor_add_unit_test(<name> SOURCES <files...> [LIBS <libs...>])
# A GoogleTest binary run by CTest, one CTest entry per test case. It sees the
# shared test support of tests/unit_support (special files, a guarded child).
function(vantor_add_unit_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/unit_support)
    vantor_test_work_dir(${name} work)
    gtest_discover_tests(${name}
        WORKING_DIRECTORY ${work}
        PROPERTIES TIMEOUT 120 LABELS unit
        DISCOVERY_TIMEOUT 30)
endfunction()

set(VANTOR_TEST_ENVIRONMENT
    "VANTOR_RUN_DIR=${VANTOR_RUN_DIR};VANTOR_BUILD_DIR=${CMAKE_BINARY_DIR};PYTHONPATH=${CMAKE_SOURCE_DIR}/tests/e2e;PYTHONDONTWRITEBYTECODE=1"
    CACHE INTERNAL "Environment of the Python tests")

# vantor_add_python_test(<name> SCRIPT <file.py> LABELS <labels> [TIMEOUT <seconds>])
function(vantor_add_python_test name)
    cmake_parse_arguments(ARG "" "SCRIPT;TIMEOUT" "LABELS" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    get_filename_component(script ${ARG_SCRIPT} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    vantor_test_work_dir(${name} work)
    add_test(NAME ${name} COMMAND ${Python3_EXECUTABLE} ${script} WORKING_DIRECTORY ${work})
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${ARG_TIMEOUT} LABELS "${ARG_LABELS}" ENVIRONMENT "${VANTOR_TEST_ENVIRONMENT}")
endfunction()

# vantor_add_e2e_test(<name> SCRIPT <file.py> [TIMEOUT <seconds>])
# An end-to-end test: the Python script starts its own X server, drives the
# program with real X input and checks the screen. See tests/e2e/vantor_e2e.py.
function(vantor_add_e2e_test name)
    cmake_parse_arguments(ARG "" "SCRIPT;TIMEOUT" "" ${ARGN})
    vantor_add_python_test(${name} SCRIPT ${ARG_SCRIPT} LABELS e2e TIMEOUT ${ARG_TIMEOUT})
endfunction()
