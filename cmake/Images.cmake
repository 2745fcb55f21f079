# Makes an object library that embeds every picture of `folder` under its name in upper case:
# close.png becomes the RCDATA resource CLOSE, and close.bmp the BITMAP resource CLOSE.
function(kv_images name folder)
    file(GLOB pictures CONFIGURE_DEPENDS ${folder}/*.png ${folder}/*.bmp)
    set(script "")
    foreach(picture IN LISTS pictures)
        cmake_path(GET picture STEM LAST_ONLY stem)
        string(TOUPPER ${stem} resource)
        set(type RCDATA)
        if(picture MATCHES "\\.bmp$")
            set(type BITMAP)
        endif()
        # The LANGUAGE line also keeps the quoted name from being joined to the path before it.
        string(APPEND script "LANGUAGE 0, 0\n\"${resource}\" ${type} \"${picture}\"\n")
    endforeach()
    if(NOT pictures)
        string(APPEND script "1 RCDATA {\"\"}\n")  # The resource compiler refuses an empty script.
    endif()

    set(file ${PROJECT_BINARY_DIR}/${name}.rc)
    file(CONFIGURE OUTPUT ${file} CONTENT "${script}" @ONLY)
    set_source_files_properties(${file} PROPERTIES OBJECT_DEPENDS "${pictures}")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${file})
endfunction()
