# The sales-list template goes where the module looks for it.
block()
    set(original ${CMAKE_CURRENT_LIST_DIR}/销货清单模板.fr3)
    set(copy ${KV_STAGE_DIR}/Res/Report/销货清单模板.fr3)
    add_custom_command(OUTPUT ${copy} DEPENDS ${original} COMMAND ${CMAKE_COMMAND} -E copy ${original} ${copy} VERBATIM)
    add_custom_target(report_template DEPENDS ${copy})
    add_dependencies(stage report_template)
endblock()
