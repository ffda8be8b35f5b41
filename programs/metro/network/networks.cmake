# The metro network files, generated at build time into the run directory from the
# one table tools/paris_metro.txt. Every route finder's CMakeLists.txt includes this
# file and depends on the target metro_networks; the first include defines it.
include_guard(GLOBAL)

set(METRO_NETWORK_TOOLS ${CMAKE_CURRENT_LIST_DIR}/tools)
set(metro_network_files
    ${VANTOR_RUN_DIR}/metrographQA.txt
    ${VANTOR_RUN_DIR}/metrographQB.txt
    ${VANTOR_RUN_DIR}/metrographQC.txt
    ${VANTOR_RUN_DIR}/metrographQD.txt
    ${VANTOR_RUN_DIR}/metrographQE.txt
    ${VANTOR_RUN_DIR}/donnees_test2.txt)
add_custom_command(OUTPUT ${metro_network_files}
    COMMAND ${CMAKE_COMMAND} -E env PYTHONDONTWRITEBYTECODE=1
            ${Python3_EXECUTABLE} ${METRO_NETWORK_TOOLS}/generate_networks.py
            ${METRO_NETWORK_TOOLS}/paris_metro.txt ${VANTOR_RUN_DIR}
    DEPENDS ${METRO_NETWORK_TOOLS}/paris_metro.txt ${METRO_NETWORK_TOOLS}/generate_networks.py
            ${METRO_NETWORK_TOOLS}/metro_table.py
    COMMENT "Generating the metro network files"
    VERBATIM)
add_custom_target(metro_networks ALL DEPENDS ${metro_network_files})

# The helpers that the route finders' unit tests share, in the finders' own
# terms: a large network's text and where a mark lands against a window. (Special
# files and a guarded child come with every unit test, from tests/unit_support.)
function(metro_finder_test_support program)
    target_include_directories(${program}_unit_tests PRIVATE ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/tests/support)
endfunction()

# Each generated file read back by a reader of its own program's format.
vantor_add_python_test(metro_network_files
    SCRIPT ${CMAKE_CURRENT_LIST_DIR}/tests/unit/test_network_files.py LABELS unit TIMEOUT 120)
