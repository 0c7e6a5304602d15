# Run by CPack on the staged package (CPACK_PRE_BUILD_SCRIPTS): Debian keeps
# games in /usr/games, so the package adds /usr/games/zan beside the
# executable in /usr/bin, which stays where `cmake --install` puts it (and on
# every PATH, root's too).
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT EXISTS "${staged}/bin/zan")
  message(FATAL_ERROR "DebianGamesLink: no ${staged}/bin/zan to link to")
endif()
file(MAKE_DIRECTORY "${staged}/games")
file(CREATE_LINK ../bin/zan "${staged}/games/zan" SYMBOLIC)
