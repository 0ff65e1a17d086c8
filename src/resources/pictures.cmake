# Reads the program's list of pictures (pictures.txt beside this file), for
# the build's generators and the tests' CMake files:
#   include(src/resources/pictures.cmake)
#   foliobox_read_pictures(pictures)
# sets pictures to one NAME|Kind|path item for each picture, in the list's
# order, path being the picture's file in art/.

set(FOLIOBOX_PICTURE_LIST ${CMAKE_CURRENT_LIST_DIR}/pictures.txt)

function(foliobox_read_pictures out)
    file(STRINGS "${FOLIOBOX_PICTURE_LIST}" lines)
    set(pictures "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^[ \t]*(#|$)")
            continue()
        endif()
        if(NOT line MATCHES "^([a-z]+)[ \t]+(Bitmap|Icon)[ \t]+([A-Za-z0-9_.-]+)[ \t]*$")
            message(FATAL_ERROR "${FOLIOBOX_PICTURE_LIST}: not NAME Bitmap|Icon FILE: \"${line}\"")
        endif()
        list(APPEND pictures "${CMAKE_MATCH_1}|${CMAKE_MATCH_2}|${CMAKE_CURRENT_FUNCTION_LIST_DIR}/art/${CMAKE_MATCH_3}")
    endforeach()
    set(${out} "${pictures}" PARENT_SCOPE)
endfunction()
