# What `cmake --install` puts where, in the layout of GNUInstallDirs: the
# viewer and its launcher, the bundled guide, the desktop's menu entry, icons,
# AppStream metadata and document type, and the manual pages. The Debian
# package (cmake/debian-package.cmake) is made from the same rules.
include(GNUInstallDirs)

set(FOLIOBOX_APP_ID org.foliobox.Foliobox)
set(desktop_dir ${PROJECT_SOURCE_DIR}/desktop)
set(man_dir ${PROJECT_SOURCE_DIR}/man)
set(install_staging ${PROJECT_BINARY_DIR}/install-files)

find_program(FOLIOBOX_PYTHON3 python3)
if(NOT FOLIOBOX_PYTHON3)
    message(FATAL_ERROR "python3 not found: drawing the desktop icons needs it.")
endif()
find_program(FOLIOBOX_GZIP gzip)
if(NOT FOLIOBOX_GZIP)
    message(FATAL_ERROR "gzip not found: compressing the manual pages needs it.")
endif()

install(TARGETS foliobox RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The launcher says the version it came with.
configure_file(${desktop_dir}/foliobox-open.in ${install_staging}/foliobox-open @ONLY)
install(PROGRAMS ${install_staging}/foliobox-open DESTINATION ${CMAKE_INSTALL_BINDIR})

set(FOLIOBOX_INSTALL_SAMPLEDIR ${CMAKE_INSTALL_DATADIR}/foliobox/sample)
install(FILES ${FOLIOBOX_SAMPLE_PACKAGE} DESTINATION ${FOLIOBOX_INSTALL_SAMPLEDIR})

# The menu entry starts the viewer in the sample folder, named by its full
# path. That path is written when installing rather than when configuring, so
# that it follows the prefix that `cmake --install --prefix` or cpack use.
install(CODE "
    set(sample_dir \"${FOLIOBOX_INSTALL_SAMPLEDIR}\")
    if(NOT IS_ABSOLUTE \"\${sample_dir}\")
        set(sample_dir \"\${CMAKE_INSTALL_PREFIX}/\${sample_dir}\")
    endif()
    file(READ \"${desktop_dir}/${FOLIOBOX_APP_ID}.desktop.in\" entry)
    string(REPLACE \"@FOLIOBOX_SAMPLE_DIR@\" \"\${sample_dir}\" entry \"\${entry}\")
    file(WRITE \"${install_staging}/${FOLIOBOX_APP_ID}.desktop\" \"\${entry}\")
")
install(FILES
    ${install_staging}/${FOLIOBOX_APP_ID}.desktop
    ${desktop_dir}/${FOLIOBOX_APP_ID}.Open.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_dir}/${FOLIOBOX_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${desktop_dir}/${FOLIOBOX_APP_ID}.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

# The icons are drawn by the generator of the program's pictures, into the
# layout of the hicolor theme.
set(icon_dir ${PROJECT_BINARY_DIR}/hicolor)
set(icon_generator ${PROJECT_SOURCE_DIR}/src/resources/art/generate_art.py)
add_custom_command(
    OUTPUT ${icon_dir}.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${icon_dir}
    COMMAND ${FOLIOBOX_PYTHON3} ${icon_generator} --desktop-icons ${icon_dir} ${FOLIOBOX_APP_ID}
    COMMAND ${CMAKE_COMMAND} -E touch ${icon_dir}.stamp
    DEPENDS ${icon_generator}
    COMMENT "Drawing the desktop icons"
    VERBATIM)
add_custom_target(desktop_icons ALL DEPENDS ${icon_dir}.stamp)
install(DIRECTORY ${icon_dir}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# Manual pages are installed compressed, as Debian keeps them; -n leaves the
# name and time out of the archive, so that it is the same on every build.
set(FOLIOBOX_MAN_PAGES ${man_dir}/foliobox.1 ${man_dir}/foliobox-open.1)
function(foliobox_install_man_pages)
    foreach(page IN LISTS ARGN)
        get_filename_component(name ${page} NAME)
        string(REGEX REPLACE ".*\\." "" section ${name})
        set(compressed ${install_staging}/man/${name}.gz)
        add_custom_command(
            OUTPUT ${compressed}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${install_staging}/man
            COMMAND ${FOLIOBOX_GZIP} -9 -n -c ${page} > ${compressed}
            DEPENDS ${page}
            VERBATIM)
        set_property(GLOBAL APPEND PROPERTY FOLIOBOX_COMPRESSED_MAN_PAGES ${compressed})
        install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
    endforeach()
endfunction()
foliobox_install_man_pages(${FOLIOBOX_MAN_PAGES})

# The authors' tools, where the build has them, with their manual pages,
# which lie in the tools' own folder.
set(tools_man_dir ${PROJECT_SOURCE_DIR}/src/tools/man)
foreach(tool IN ITEMS foliobox-check foliobox-pack)
    if(TARGET ${tool})
        install(TARGETS ${tool} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
        foliobox_install_man_pages(${tools_man_dir}/${tool}.1)
    endif()
endforeach()
# The schema of foliobox-check's JSON, which its manual page names.
if(TARGET foliobox-check)
    install(FILES ${PROJECT_SOURCE_DIR}/src/tools/check/foliobox-check.schema.json
            DESTINATION ${CMAKE_INSTALL_DATADIR}/foliobox)
endif()

get_property(compressed_man_pages GLOBAL PROPERTY FOLIOBOX_COMPRESSED_MAN_PAGES)
add_custom_target(man_pages ALL DEPENDS ${compressed_man_pages})

install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(${CMAKE_CURRENT_LIST_DIR}/debian-package.cmake)
