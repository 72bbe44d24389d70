# The Debian package, written by `make package` into the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME versleping)
set(CPACK_PACKAGE_VENDOR "The Versleping developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${VERSLEPING_ONDERHOUDER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "offset calculator for double-walled flue pipe")
# CPack puts the summary above this as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Versleping plans an offset in a run of double-walled flue pipe: two bends
of 15, 30 or 45 degrees joined by a straight inclined run. From the sideways
shift wanted it gives the straight length between the bends and the total
height; from a count of standard sections it gives the shift and height
obtained. The window, in Dutch, prints itself on the default printer.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The two notes on the window are set in Times New Roman; Liberation Serif
# stands in for it with the same metrics. Qt's own dialogs and menus speak
# Dutch through Qt's own translations.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
