# How everything is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_SHARED_LIBRARY_PREFIX "")
set(CMAKE_SHARED_MODULE_PREFIX "")

set(CMAKE_C_FLAGS_DEBUG "-O1")
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -g1 -Wa,-mbig-obj")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Sources are UTF-8; strings in the program are code page 936. GB18030 gives the same bytes for our
# texts and, unlike GBK, can also hold the literals in <chrono>.
string(APPEND CMAKE_CXX_FLAGS " -fexec-charset=GB18030 -Wall -Wextra -Werror -pipe")
string(APPEND CMAKE_RC_FLAGS " --codepage=65001")
if(KV_CHECKED)
    string(APPEND CMAKE_CXX_FLAGS " -D_GLIBCXX_ASSERTIONS -fsanitize=undefined -fsanitize-undefined-trap-on-error")
endif()

# Includes are written from the repository root. The option stays out of response files, where the
# compiler cache could not make its path relative.
include_directories(${PROJECT_SOURCE_DIR})
set(CMAKE_CXX_USE_RESPONSE_FILE_FOR_INCLUDES OFF)

# Messages and debugging information name files from the repository root, so that an object that the cache
# made for another checkout points into this one.
string(APPEND CMAKE_CXX_FLAGS " -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=")

# With paths taken relative to the checkout, all checkouts share one cache.
find_program(KV_CCACHE ccache)
if(KV_CCACHE)
    set(CMAKE_C_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros ${KV_CCACHE})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_C_COMPILER_LAUNCHER})
endif()

# One shared copy of the C++ run time lets an exception cross from host to module.
add_link_options(-shared-libgcc $<$<CONFIG:Release>:-s>)

# LLD links unoptimised code twenty times as fast as the GNU linker.
if(CMAKE_BUILD_TYPE STREQUAL Debug)
    add_link_options(-B${CMAKE_CURRENT_LIST_DIR}/lld -fno-use-linker-plugin)
endif()
