# Runs the art generator into an empty folder and checks that it writes
# exactly the pictures committed beside it, byte for byte. Script mode:
#   cmake -DPYTHON=python3 -DART_DIR=src/resources/art -DOUT_DIR=folder -P compare_art.cmake

file(REMOVE_RECURSE "${OUT_DIR}")
file(MAKE_DIRECTORY "${OUT_DIR}")
execute_process(
    COMMAND "${PYTHON}" "${ART_DIR}/generate_art.py" "${OUT_DIR}"
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "generate_art.py failed: ${result}")
endif()

file(GLOB generated RELATIVE "${OUT_DIR}" "${OUT_DIR}/*")
file(GLOB committed RELATIVE "${ART_DIR}" "${ART_DIR}/*.bmp" "${ART_DIR}/*.ico")
list(SORT generated)
list(SORT committed)
if(NOT generated STREQUAL committed)
    message(FATAL_ERROR "the generator writes [${generated}] but the committed pictures are [${committed}]")
endif()
if(NOT generated)
    message(FATAL_ERROR "the generator wrote nothing")
endif()

set(different "")
foreach(name IN LISTS generated)
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT_DIR}/${name}" "${ART_DIR}/${name}"
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        list(APPEND different "${name}")
    endif()
endforeach()
if(different)
    message(FATAL_ERROR "regenerated pictures differ from the committed ones: ${different}")
endif()
message(STATUS "all ${generated} match")
