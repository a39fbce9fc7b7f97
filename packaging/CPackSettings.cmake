# A Debian package of the program, its manual, icons, desktop entry, file type
# and AppStream description: `cpack -G DEB` in a build tree.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zentrova)
set(CPACK_PACKAGE_VENDOR Veltmark)
set(CPACK_PACKAGE_CONTACT "Veltmark <support@veltmark.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Compose printable pages of word searches and crosswords")
set(CPACK_PACKAGE_DESCRIPTION "Zentrova composes printable puzzle pages: word searches, crosswords and
text boxes placed freely on a column of pages, each puzzle with its word or
clue lists and an answer key. Pages are printed or exported as PDF, PNG, SVG,
bitmaps and metafiles.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The first packaging of each release; the changelog carries the same version.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://veltmark.example)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded or started at run time, so the library scan cannot see them: the
# display plugins, the fonts the documents name and the desktop's file opener,
# which Help needs along with a PDF viewer.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pdf-viewer")
set(CPACK_STRIP_FILES ON)
