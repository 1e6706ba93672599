# Install rules: `cmake --install build --prefix PREFIX`, or `make install PREFIX=...`, puts
#
#   PREFIX/bin/felmora3                                 the game
#   PREFIX/share/felmora3/                              the game folder, without the player's files
#   PREFIX/share/applications/<app id>.desktop          the launcher of the desktop's menu
#   PREFIX/share/icons/hicolor/<size>/apps/<app id>.png the icon, in every size the desktop draws
#   PREFIX/share/metainfo/<app id>.metainfo.xml         the AppStream description (software centres)
#   PREFIX/share/man/man6/felmora3.6                    the manual page
#
# The game finds its data relative to itself, so PREFIX is chosen when installing, and DESTDIR
# stages an install for a package. The player's files are never installed: an installed game keeps
# them in the player's own folder (docs/decisions.md).

install(TARGETS felmora3 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The game folder and the launcher are installed by scripts: the folder is built by the build,
# and the launcher names the installed program by the prefix given at install time.
install(CODE "
    set(FELMORA_GAME_DIR [[${FELMORA_GAME_DIR}]])
    set(FELMORA_DATA_DESTINATION [[${CMAKE_INSTALL_DATADIR}/felmora3]])
    set(FELMORA_BIN_DESTINATION [[${CMAKE_INSTALL_BINDIR}]])
    set(FELMORA_APPLICATIONS_DESTINATION [[${CMAKE_INSTALL_DATADIR}/applications]])
    set(FELMORA_DESKTOP_TEMPLATE [[${CMAKE_SOURCE_DIR}/content/desktop/felmora3.desktop.in]])
    set(FELMORA_DESKTOP_STAGE [[${CMAKE_BINARY_DIR}/install-stage/${FELMORA_APP_ID}.desktop]])
    set(FELMORA_APP_ID [[${FELMORA_APP_ID}]])
    set(FELMORA_SUMMARY [[${FELMORA_SUMMARY}]])
")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/install_game_folder.cmake)
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/install_launcher.cmake)

configure_file(${CMAKE_SOURCE_DIR}/content/desktop/felmora3.metainfo.xml.in
    ${CMAKE_BINARY_DIR}/${FELMORA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${FELMORA_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${FELMORA_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor
    FILES_MATCHING PATTERN "*.png")
install(FILES ${FELMORA_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
