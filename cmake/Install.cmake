# `cmake --install build/release --prefix DIR` gives a folder that runs from anywhere: the program finds its
# libraries, its games and its default app relative to itself.

get_property(game_libraries GLOBAL PROPERTY WYRM_GAME_LIBRARIES)

install(TARGETS wyrmhollow wyrmhollow-server RUNTIME DESTINATION bin)
install(TARGETS platform LIBRARY DESTINATION lib)
install(TARGETS ${game_libraries} LIBRARY DESTINATION lib/games)
install(DIRECTORY ${CMAKE_BINARY_DIR}/apps ${CMAKE_BINARY_DIR}/site DESTINATION .)
