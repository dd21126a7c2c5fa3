# Language, warnings and output folders of every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -g1")

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_INSTALL_RPATH "$ORIGIN/../lib")

# GCC 12 reports overlapping copies inside std::string that cannot happen, hence -Wno-restrict.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers -Wno-restrict -fno-semantic-interposition)
add_link_options(LINKER:--as-needed)

find_program(WYRM_CCACHE ccache)
if(WYRM_CCACHE)
    # Relative paths let checkouts in different folders share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${WYRM_CCACHE})
endif()

find_program(WYRM_MOLD mold)
if(WYRM_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# What the app and its tests are built with. Build-time tools leave it out.
add_library(wyrm_options INTERFACE)
target_include_directories(wyrm_options INTERFACE ${CMAKE_SOURCE_DIR}/src)
if(WYRM_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(wyrm_options INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_compile_definitions(wyrm_options INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(wyrm_options INTERFACE ${sanitizers})

    set(is_program $<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>)
    target_sources(wyrm_options INTERFACE $<${is_program}:${CMAKE_CURRENT_LIST_DIR}/LeakSuppressions.cpp>)
    target_link_options(wyrm_options INTERFACE $<${is_program}:LINKER:--export-dynamic-symbol=__lsan_default_*>)
endif()
