# Precompiled headers, which make the debug build about three times as fast. The release builds do without,
# and so still catch a missing include.

# Precompiles the given headers under `name`.
#
# CMake's own support is not used because GCC never writes the same precompiled header twice, which would
# keep checkouts from sharing the compiler cache. The cache hashes the preprocessed text (*.sum) instead.
function(kv_precompile name)
    set(header ${PROJECT_BINARY_DIR}/precompiled/${name}.h)
    list(JOIN ARGN ">\n#include <" includes)
    file(CONFIGURE OUTPUT ${header} CONTENT "#include <${includes}>\n")

    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_DEBUG}")
    set(compile ${CMAKE_CXX_COMPILER} ${flags} -std=gnu++${CMAKE_CXX_STANDARD} -I ${PROJECT_SOURCE_DIR}
        -isystem ${KV_GOOGLETEST_DIR}/googletest/include -isystem ${KV_GOOGLETEST_DIR}/googlemock/include
        -x c++-header ${header})
    add_custom_command(OUTPUT ${header}.gch BYPRODUCTS ${header}.gch.sum DEPENDS ${header} DEPFILE ${header}.d
        COMMAND ${compile} -E -P -dD -o ${header}.gch.sum
        COMMAND ${compile} -MD -MF ${header}.d -MT ${header}.gch -o ${header}.gch
        COMMENT "Precompiling ${name}" VERBATIM)
    add_custom_target(precompiled_${name} DEPENDS ${header}.gch)
endfunction()

# Compiles the C++ sources of `target` with the headers that were precompiled under `name`.
function(kv_use_precompiled target name)
    if(NOT TARGET precompiled_${name})
        return()
    endif()
    set(header ${PROJECT_BINARY_DIR}/precompiled/${name}.h)
    get_target_property(sources ${target} SOURCES)
    set_property(SOURCE ${sources} APPEND PROPERTY OBJECT_DEPENDS ${header}.gch)
    target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:-Winvalid-pch;-include;${header}>")
    add_dependencies(${target} precompiled_${name})
endfunction()

if(CMAKE_BUILD_TYPE STREQUAL Debug)
    set(common_headers algorithm array chrono cmath cstdint cstring filesystem functional map memory mutex
        optional set span stdexcept string string_view unordered_map utility variant vector platform/rtl/Windows.h)
    kv_precompile(product ${common_headers})
    kv_precompile(tests ${common_headers} gmock/gmock.h)
endif()
