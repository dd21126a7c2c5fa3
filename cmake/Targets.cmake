# The few kinds of target that the project is made of.

# Adds each folder below `parent` that has a CMakeLists.txt.
function(wyrm_add_subdirectories parent)
    file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${parent}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        get_filename_component(folder ${list} DIRECTORY)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# Sets `result` to every source in the current folder and below it, or in and below the folders given.
function(wyrm_sources result)
    set(folders ${ARGN})
    if(NOT folders)
        set(folders .)
    endif()
    list(TRANSFORM folders APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folders})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Sets `result` to the names of the folders in the current one that hold sources.
function(wyrm_folders result)
    file(GLOB folders CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */*.cpp)
    list(TRANSFORM folders REPLACE "/.*" "")
    list(REMOVE_DUPLICATES folders)
    set(${result} ${folders} PARENT_SCOPE)
endfunction()

# wyrm_library(NAME [FOLDERS folder...] LINKS target...): one layer of the app, or, with a name that ends in
# "test_support", what tests and benchmarks share.
function(wyrm_library name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;LINKS" ${ARGN})
    wyrm_sources(sources ${ARG_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    if(name MATCHES "test_support$")
        set_property(GLOBAL APPEND PROPERTY WYRM_TEST_LIBRARIES ${name})
    endif()
endfunction()

# wyrm_game_library(NAME [FOLDERS folder...] LINKS target...): the code that a module file names with
# code="NAME". It exports its entry point alone, and fails to link if it reaches for the wrapper.
function(wyrm_game_library name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;LINKS" ${ARGN})
    wyrm_sources(sources ${ARG_FOLDERS})
    add_library(game_${name} MODULE ${sources})
    set_property(GLOBAL APPEND PROPERTY WYRM_GAME_LIBRARIES game_${name})
    target_link_libraries(game_${name} PRIVATE ${ARG_LINKS})
    target_link_options(game_${name} PRIVATE LINKER:--no-undefined
                        LINKER:--version-script=${CMAKE_SOURCE_DIR}/cmake/game-library.map)
    set_target_properties(game_${name} PROPERTIES PREFIX "" OUTPUT_NAME ${name}
                          LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib/games INSTALL_RPATH "$ORIGIN/..")
endfunction()
