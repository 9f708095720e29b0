# Debian keeps games' programs in /usr/games; `make install` keeps bin/.
# Runs in CPack between its install and the package.
set(staged ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
file(MAKE_DIRECTORY ${staged}/games)
file(RENAME ${staged}/bin/kelvane ${staged}/games/kelvane)
file(REMOVE_RECURSE ${staged}/bin)
