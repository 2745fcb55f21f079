# A module that, unlike the real one, has exports through which a test can make it do things.
add_library(link_probe MODULE EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/probe/Probe.cpp
    ${PROJECT_SOURCE_DIR}/framework/link/Kelvora_FastCode_ModuleInitializer.cpp)
target_link_libraries(link_probe PRIVATE contract)
set_target_properties(link_probe PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
add_dependencies(test_framework_link link_probe)
