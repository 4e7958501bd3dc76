set(KX_PACK_CACHE "$ENV{HOME}/.cache/kxpack" CACHE PATH "Where checkouts share slow results of kxpack; empty for nowhere")

# kx_pack(NAME OPTION...): a target that brings the folder NAME of the build up to date with kxpack.
function(kx_pack name)
    add_custom_target(${name} ALL
        COMMAND ${CMAKE_COMMAND} -E env PYTHONPATH=${PROJECT_SOURCE_DIR}/tools ${KX_PYTHON} -m kxpack ${ARGN}
                --out ${PROJECT_BINARY_DIR}/${name} $<$<BOOL:${KX_PACK_CACHE}>:--cache=${KX_PACK_CACHE}>
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMAND_EXPAND_LISTS
        COMMENT "Packing ${name}")
endfunction()
