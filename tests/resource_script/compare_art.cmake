# Runs the art generator into an empty folder and checks that it writes
# exactly the pictures of the program's list (src/resources/pictures.txt),
# that exactly those are committed beside it, and that they match byte for
# byte. Script mode:
#   cmake -DPYTHON=python3 -DRESOURCES_DIR=src/resources -DOUT_DIR=folder -P compare_art.cmake

include(${RESOURCES_DIR}/pictures.cmake)
foliobox_read_pictures(pictures)
set(listed "")
foreach(picture IN LISTS pictures)
    string(REPLACE "|" ";" fields "${picture}")
    list(GET fields 2 path)
    get_filename_component(name "${path}" NAME)
    list(APPEND listed "${name}")
endforeach()
list(SORT listed)
set(ART_DIR ${RESOURCES_DIR}/art)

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
if(NOT generated STREQUAL listed)
    message(FATAL_ERROR "the generator writes [${generated}] but pictures.txt lists [${listed}]")
endif()
if(NOT committed STREQUAL listed)
    message(FATAL_ERROR "the committed pictures are [${committed}] but pictures.txt lists [${listed}]")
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
