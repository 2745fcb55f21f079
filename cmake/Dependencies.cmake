# Code that is not ours. `./dev` installs all of it.

add_library(system INTERFACE)
target_link_libraries(system INTERFACE
    advapi32 comctl32 comdlg32 crypt32 gdi32 imm32 iphlpapi msimg32 ole32 oleaut32 shell32 shlwapi urlmon
    user32 uuid uxtheme version wininet winmm winspool ws2_32 z)

if(NOT EXISTS ${KV_SQLITE_DIR}/sqlite3.c)
    message(FATAL_ERROR "KV_SQLITE_DIR must name a folder with SQLite's amalgamation; ./dev provides one.")
endif()
add_library(sqlite STATIC EXCLUDE_FROM_ALL ${KV_SQLITE_DIR}/sqlite3.c)
target_compile_definitions(sqlite PRIVATE SQLITE_DQS=0 SQLITE_OMIT_LOAD_EXTENSION SQLITE_DEFAULT_MEMSTATUS=0)

set(KV_GOOGLETEST_DIR /usr/src/googletest CACHE PATH "GoogleTest's source tree")
add_library(googletest STATIC EXCLUDE_FROM_ALL
    ${KV_GOOGLETEST_DIR}/googletest/src/gtest-all.cc ${KV_GOOGLETEST_DIR}/googlemock/src/gmock-all.cc)
target_include_directories(googletest SYSTEM
    PUBLIC ${KV_GOOGLETEST_DIR}/googletest/include ${KV_GOOGLETEST_DIR}/googlemock/include
    PRIVATE ${KV_GOOGLETEST_DIR}/googletest ${KV_GOOGLETEST_DIR}/googlemock)
target_compile_options(googletest PRIVATE -w)

include_directories(SYSTEM ${KV_SQLITE_DIR})
