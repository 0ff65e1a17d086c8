# Writes the Windows resource script: foliobox.rc.in with a line for each
# picture of the program's list (pictures.txt) and the full paths of the
# files it names, so that the resource compiler can run in any folder.
#   include(src/resources/resource_script.cmake)
#   foliobox_write_resource_script(${CMAKE_CURRENT_BINARY_DIR}/foliobox.rc)
# The build calls it when it configures, and configures again when the list
# or the template changes.

include(${CMAKE_CURRENT_LIST_DIR}/pictures.cmake)

function(foliobox_write_resource_script output)
    set(here ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
    foliobox_read_pictures(pictures)
    set(FOLIOBOX_PICTURE_LINES "")
    foreach(picture IN LISTS pictures)
        string(REPLACE "|" ";" fields "${picture}")
        list(GET fields 0 name)
        list(GET fields 1 kind)
        list(GET fields 2 path)
        string(TOUPPER "${kind}" statement)
        string(APPEND FOLIOBOX_PICTURE_LINES "${name} ${statement} \"${path}\"\n")
    endforeach()
    set(FOLIOBOX_MANIFEST "${here}/foliobox.manifest")
    configure_file(${here}/foliobox.rc.in ${output} @ONLY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        ${FOLIOBOX_PICTURE_LIST} ${here}/pictures.cmake ${here}/resource_script.cmake)
endfunction()
