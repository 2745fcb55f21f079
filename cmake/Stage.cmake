# The staged folder: everything that runs, laid out so that it can be copied to Windows and started.

set(KV_STAGE_DIR ${PROJECT_BINARY_DIR}/stage)
add_custom_target(stage ALL)

# Builds `target` straight into `folder` of the stage.
function(kv_stage target folder)
    cmake_path(SET destination NORMALIZE ${KV_STAGE_DIR}/${folder})
    set_target_properties(${target} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${destination} LIBRARY_OUTPUT_DIRECTORY ${destination})
    add_dependencies(stage ${target})
endfunction()

# The toolchain's DLLs go beside the host, without their debugging information.
block()
    set(unwinder libgcc_s_seh-1.dll)
    if(CMAKE_SIZEOF_VOID_P EQUAL 4)
        set(unwinder libgcc_s_dw2-1.dll)
    endif()
    file(MAKE_DIRECTORY ${KV_STAGE_DIR})
    foreach(dll libstdc++-6.dll ${unwinder} libwinpthread-1.dll zlib1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
            OUTPUT_VARIABLE original OUTPUT_STRIP_TRAILING_WHITESPACE)
        add_custom_command(OUTPUT ${KV_STAGE_DIR}/${dll} DEPENDS ${original}
            COMMAND ${CMAKE_STRIP} -o ${KV_STAGE_DIR}/${dll} ${original} VERBATIM)
        list(APPEND copies ${KV_STAGE_DIR}/${dll})
    endforeach()
    add_custom_target(runtime DEPENDS ${copies})
    add_dependencies(stage runtime)
endblock()
