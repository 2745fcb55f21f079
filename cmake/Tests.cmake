# Test programs, the tour, the gallery and the benchmarks. All of them are built into bin/.

enable_testing()
add_custom_target(tests)
add_custom_target(benchmarks)

file(GLOB_RECURSE support_sources CONFIGURE_DEPENDS tests/support/*.cpp)
list(FILTER support_sources EXCLUDE REGEX "Test\\.cpp$")
add_library(support STATIC EXCLUDE_FROM_ALL ${support_sources})
target_link_libraries(support PUBLIC googletest INTERFACE contract)
add_dependencies(support runtime)
kv_use_precompiled(support tests)

# Builds `sources` into a program that links only the layers that `folder` may use. The shared main
# function is used unless the sources have their own.
function(kv_test_program target folder sources)
    add_executable(${target} EXCLUDE_FROM_ALL ${sources})
    add_dependencies(tests ${target})
    kv_use_precompiled(${target} tests)
    if(folder MATCHES "^platform")
        set(layers packages)
    elseif(folder MATCHES "^controls")
        set(layers controls)
    elseif(folder MATCHES "^(framework|gallery)")
        set(layers framework)
    elseif(folder MATCHES "^host/report")
        set(layers host_report)
    elseif(folder MATCHES "^(host|journeys|tour)")
        set(layers host)
    else()
        set(layers views)
    endif()
    target_link_libraries(${target} PRIVATE support ${layers})
    if(folder MATCHES "^(framework/link|host/app|host/report|journeys|tour|bench)")
        add_dependencies(${target} stage)
    endif()
endfunction()

# Each folder that holds a *Test.cpp is one program: tests/controls/edits becomes test_controls_edits.
# A program may run for twenty minutes; its own watchdog stops a single test long before that.
set(program_seconds 1200)
# How scripts/run-test ends when a filter leaves a program no test to run.
set(nothing_ran 77)
# The print page loads the real report library and its template.
set(report_library_folders views/settings views/sweep)
file(GLOB_RECURSE test_folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/*Test.cpp)
list(TRANSFORM test_folders REPLACE "/[^/]+$" "")
list(REMOVE_DUPLICATES test_folders)
foreach(folder IN LISTS test_folders)
    string(REPLACE "/" "_" target test/${folder})
    file(GLOB sources CONFIGURE_DEPENDS tests/${folder}/*.cpp tests/${folder}/*.rc)
    list(REMOVE_ITEM sources ${support_sources})
    kv_test_program(${target} ${folder} "${sources}")
    if(folder IN_LIST report_library_folders)
        add_dependencies(${target} DUDoziZeruda report_template)
    endif()
    add_test(NAME ${folder} COMMAND ${PROJECT_SOURCE_DIR}/scripts/run-test
        $<TARGET_FILE:${target}> ${PROJECT_SOURCE_DIR}/tests/${folder})
    # A display has one focus and one cursor, so the programs take turns.
    set_tests_properties(${folder} PROPERTIES
        RESOURCE_LOCK display TIMEOUT ${program_seconds} SKIP_RETURN_CODE ${nothing_ran})
endforeach()

foreach(program tour gallery)
    file(GLOB sources CONFIGURE_DEPENDS tests/${program}/*.cpp)
    kv_test_program(${program} ${program} "${sources}")
endforeach()

# Each bench/*Bench.cpp is one program; the folder's other sources are shared between them.
file(GLOB bench_sources CONFIGURE_DEPENDS bench/*.cpp)
set(bench_mains ${bench_sources})
list(FILTER bench_mains INCLUDE REGEX "Bench\\.cpp$")
list(FILTER bench_sources EXCLUDE REGEX "Bench\\.cpp$")
kv_archive(host_archive FOLDERS ${host_folders} USES sqlite packages)
foreach(main IN LISTS bench_mains)
    cmake_path(GET main STEM target)
    kv_test_program(${target} bench "${main};${bench_sources}")
    target_link_libraries(${target} PRIVATE host_archive)
    add_dependencies(benchmarks ${target})
endforeach()

# Checks of the tree itself, and of how its programs are run. The one on exports reads the 32-bit module too.
add_test(NAME check/format COMMAND ${PROJECT_SOURCE_DIR}/scripts/format --check)
add_test(NAME check/includes COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-includes)
add_test(NAME check/runner COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-runner)
add_test(NAME check/exports COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-exports
    $<TARGET_FILE:QNVJCXX> ${PROJECT_BINARY_DIR}/../release32/stage/Bin/View/QNVJCXX.dll)
