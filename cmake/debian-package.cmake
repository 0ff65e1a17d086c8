# The Debian package, made by `cpack -G DEB` in the build folder from the
# install rules: foliobox_1.1.0-1_amd64.deb. Its dependencies are read off the
# shared libraries the programs link (dpkg-shlibdeps); the menu, icon and
# document-type caches are brought up to date by the triggers that the
# desktop-file-utils, hicolor-icon-theme and shared-mime-info packages
# declare, so the package has no maintainer scripts of its own.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME foliobox)
set(CPACK_PACKAGE_VENDOR "Foliobox Team")
set(CPACK_PACKAGE_CONTACT "Foliobox Team <maintainers@foliobox.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reader for a packaged document of HTML pages and pictures")
set(CPACK_PACKAGE_DESCRIPTION
"Foliobox is a reader for one packaged electronic document: a ZIP archive
of HTML pages and pictures named foliobox.bin. It shows the document's home
page in a window with a menu bar, a toolbar and a status bar, and the reader
follows the links in the pages and moves with six commands: Exit, Home,
Back, Forward, Contents and About.
.
The menu entry opens the bundled guide to reading with Foliobox; file
managers open any other foliobox.bin with it.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# The Debian changelog belongs to the package only, so it is added to
# cpack's staging folder rather than to the install rules.
set(debian_changelog ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz)
add_custom_command(
    OUTPUT ${debian_changelog}
    COMMAND ${FOLIOBOX_GZIP} -9 -n -c ${PROJECT_SOURCE_DIR}/packaging/debian/changelog > ${debian_changelog}
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/debian/changelog
    VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${debian_changelog})
set(changelog_script ${PROJECT_BINARY_DIR}/packaging/add-debian-changelog.cmake)
# The programs lose the compilers' notes too, as Debian's own packaging
# strips them (the .comment and .note sections), after cpack's plain strip.
file(CONFIGURE OUTPUT ${changelog_script} CONTENT
"set(staged \"\${CPACK_TEMPORARY_INSTALL_DIRECTORY}\${CPACK_PACKAGING_INSTALL_PREFIX}\")
file(COPY \"${debian_changelog}\" DESTINATION \"\${staged}/${CMAKE_INSTALL_DOCDIR}\")
foreach(program foliobox foliobox-check foliobox-pack)
    if(EXISTS \"\${staged}/${CMAKE_INSTALL_BINDIR}/\${program}\")
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                                \"\${staged}/${CMAKE_INSTALL_BINDIR}/\${program}\"
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
" @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${changelog_script})

include(CPack)
