# `cmake --install build/release --prefix DIR` gives a folder that runs from anywhere: the program finds its
# libraries, its games and its default app relative to itself.

# Only the games of src/ ship. The tests build game libraries of their own, and those exist only when asked for.
get_property(game_libraries GLOBAL PROPERTY WYRM_GAME_LIBRARIES)
set(shipped_games)
foreach(library IN LISTS game_libraries)
    get_target_property(folder ${library} SOURCE_DIR)
    if(folder MATCHES "^${CMAKE_SOURCE_DIR}/src/")
        list(APPEND shipped_games ${library})
    endif()
endforeach()

install(TARGETS wyrmhollow wyrmhollow-server RUNTIME DESTINATION bin)
install(TARGETS platform LIBRARY DESTINATION lib)
install(TARGETS ${shipped_games} LIBRARY DESTINATION lib/games)
install(DIRECTORY ${CMAKE_BINARY_DIR}/apps ${CMAKE_BINARY_DIR}/site DESTINATION .)
