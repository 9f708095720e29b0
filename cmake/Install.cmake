# Installing the game the way a desktop expects it: the program in bin/, its
# data in share/kelvane/ (where the program looks when started from any
# other folder), and the files desktops and package tools read. `make
# package` turns the same rules into a .deb.
include(GNUInstallDirs)

set(KELVANE_APP_ID io.kelvane.Kelvane)
# The day this version was released, for the metadata and the manual.
set(KELVANE_RELEASE_DATE 2027-01-04)
set(KELVANE_PACKAGING ${PROJECT_SOURCE_DIR}/packaging)
set(KELVANE_PACKAGING_OUT ${PROJECT_BINARY_DIR}/packaging)

install(TARGETS kelvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# What the program reads, laid out as in the repository: the entries
# --new-project copies into a designer's project.
set(KELVANE_DATA_DIR ${CMAKE_INSTALL_DATADIR}/kelvane)
install(DIRECTORY Config Game Scenes MapData GridData Assets DESTINATION ${KELVANE_DATA_DIR})
install(DIRECTORY src/Shaders DESTINATION ${KELVANE_DATA_DIR}/src)

install(FILES ${KELVANE_PACKAGING}/${KELVANE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 32 48 64 128 256)
  install(FILES ${KELVANE_PACKAGING}/icons/${size}x${size}/${KELVANE_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
configure_file(${KELVANE_PACKAGING}/${KELVANE_APP_ID}.metainfo.xml.in
               ${KELVANE_PACKAGING_OUT}/${KELVANE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${KELVANE_PACKAGING_OUT}/${KELVANE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manuals and changelogs are installed compressed, as man and Debian expect;
# -n leaves the time out, so that the same sources give the same package.
function(kelvane_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND gzip -9nc ${source} > ${output}
    DEPENDS ${source} VERBATIM)
endfunction()
configure_file(${KELVANE_PACKAGING}/kelvane.6.in ${KELVANE_PACKAGING_OUT}/kelvane.6 @ONLY)
kelvane_gzip(${KELVANE_PACKAGING_OUT}/kelvane.6 ${KELVANE_PACKAGING_OUT}/kelvane.6.gz)
configure_file(${KELVANE_PACKAGING}/changelog.in ${KELVANE_PACKAGING_OUT}/changelog @ONLY)
kelvane_gzip(${KELVANE_PACKAGING_OUT}/changelog ${KELVANE_PACKAGING_OUT}/changelog.Debian.gz)
add_custom_target(kelvane_compressed_docs ALL
  DEPENDS ${KELVANE_PACKAGING_OUT}/kelvane.6.gz ${KELVANE_PACKAGING_OUT}/changelog.Debian.gz)
install(FILES ${KELVANE_PACKAGING_OUT}/kelvane.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
set(KELVANE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/kelvane)
install(FILES ${KELVANE_PACKAGING_OUT}/changelog.Debian.gz DESTINATION ${KELVANE_DOC_DIR})
install(FILES ${KELVANE_PACKAGING}/copyright DESTINATION ${KELVANE_DOC_DIR})

# The .deb. Its dependencies are read from the libraries the program links
# (dpkg-shlibdeps), so that they never drift from the build.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvane)
set(CPACK_PACKAGE_VENDOR "The Kelvane developers")
set(CPACK_PACKAGE_CONTACT "The Kelvane developers <kelvane@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "top-down action game with its own level editor")
set(CPACK_PACKAGE_DESCRIPTION
  "Kelvane crosses a forest, a dungeon with breakable walls, crystal caves and
lava fields, fighting with sword, bow and staff between dialogues and
cutscenes. The level editor that built the game comes with it: kelvane
--new-project copies the game's data into a folder to edit.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_PRE_BUILD_SCRIPTS ${KELVANE_PACKAGING}/ProgramToGames.cmake)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The editor's fonts; without them it falls back to Dear ImGui's own.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-open-sans, fonts-font-awesome")
include(CPack)

# The installed game and the package, checked the way a player and a
# package tool would. Players get the plain build, never the sanitized one.
set(KELVANE_PACKAGE_TESTS man_page)
if(NOT KELVANE_SANITIZE)
  list(APPEND KELVANE_PACKAGE_TESTS install package)
endif()
foreach(test ${KELVANE_PACKAGE_TESTS})
  add_test(NAME e2e.${test}
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/package/${test}.sh $<TARGET_FILE:kelvane>
            ${PROJECT_SOURCE_DIR}/tests/data $<TARGET_FILE:kelvane_png_probe>
            $<TARGET_FILE:kelvane_save_loop> ${PROJECT_BINARY_DIR} ${PROJECT_VERSION})
  set_tests_properties(e2e.${test} PROPERTIES TIMEOUT 300)
endforeach()
