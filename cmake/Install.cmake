# cmake --install and the Debian package (cpack): the two executables, the
# example workspace as the template a first start copies, the desktop entry,
# the icons, the file types and the manual pages.
#
# The program finds the template relative to itself
# (<bin>/../share/quarnix/workspace-template), so the binary and data folders
# keep their usual names.
include(GNUInstallDirs)

set(QX_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

foreach(program quarnix quarnix-cli)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION bin)
  endif()
endforeach()

install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/workspace/
        DESTINATION share/quarnix/workspace-template
        # A workstation's window settings are not part of the template.
        PATTERN "QuarnixLocal.ini" EXCLUDE)

install(FILES ${QX_PACKAGING_DIR}/quarnix.desktop DESTINATION share/applications)
install(FILES ${QX_PACKAGING_DIR}/quarnix-mime.xml DESTINATION share/mime/packages
        RENAME quarnix.xml)
foreach(size 16 32 48 64 128 256)
  install(FILES ${QX_PACKAGING_DIR}/icons/hicolor/${size}x${size}/quarnix.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${QX_PACKAGING_DIR}/icons/quarnix.svg DESTINATION share/icons/hicolor/scalable/apps)

foreach(page quarnix quarnix-cli)
  configure_file(${QX_PACKAGING_DIR}/man/${page}.1.in ${CMAKE_BINARY_DIR}/man/${page}.1 @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/man/${page}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quarnix)
set(CPACK_PACKAGE_VENDOR "Quarnix")
set(CPACK_PACKAGE_CONTACT "Quarnix maintainers <quarnix@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Test data and reports for construction-materials laboratories")
set(CPACK_PACKAGE_DESCRIPTION
    "Quarnix keeps the tests of a construction-materials and soils laboratory\n(sieve, hydrometer, Atterberg limits, Proctor, field densities, borehole\nlogs, cores, asphalt and concrete), computes their results and draws the\nlaboratory reports for print, PDF and HTML. quarnix-cli shows and exports\nthe data files without a window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quarnix.invalid")
# The report fonts (Liberation, metric-compatible with the Windows fonts of
# the font files) and a proportional interface font, so that "sans-serif"
# does not fall back to a monospaced face on a fresh system.
set(QX_DEBIAN_FONT_DEPENDS "fonts-liberation2, fonts-dejavu-core")
find_program(QX_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(QX_DPKG_SHLIBDEPS)
  # The shared libraries (Qt 6 and the C++ runtime) as dpkg-shlibdeps finds them.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${QX_DEBIAN_FONT_DEPENDS}")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6printsupport6 (>= 6.4), libcups2, libstdc++6, ${QX_DEBIAN_FONT_DEPENDS}")
endif()
# The file types, menu entry and icons are registered by the triggers of these.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, hicolor-icon-theme, qt6-qpa-plugins")
include(CPack)
