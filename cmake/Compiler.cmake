set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# Every target compiles with the same flags, so that all can share one precompiled header.
add_compile_options(
    -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-range-loop-construct
    -fwrapv -ffp-contract=off -fPIC -fno-semantic-interposition -pthread
    "SHELL:-Xclang -fno-pch-timestamp")
add_compile_definitions(_GLIBCXX_ASSERTIONS GTEST_HAS_PTHREAD=1)
add_link_options(-fuse-ld=mold LINKER:--as-needed)
if(BUILD_SHARED_LIBS)
    string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,--no-undefined -Wl,-Bsymbolic-functions")
endif()

# Paths are made relative to the checkout, so that clones and worktrees share their cache entries.
find_program(KX_CCACHE ccache)
if(KX_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_PCH_EXTSUM=1        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${KX_CCACHE})
    add_compile_options(-fdebug-compilation-dir=.)
endif()

# kx_glob(VARIABLE FOLDER): every source below the folder.
function(kx_glob variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# kx_precompile(NAME HEADER): makes NAME.pch. That file holds absolute paths, so CMake's own support would give every
# checkout its own cache entries. Here each checkout compiles it afresh, and ccache hashes NAME.pch.sum in its place.
function(kx_precompile name header)
    file(RELATIVE_PATH from_source ${PROJECT_SOURCE_DIR}/src ${header})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "#include \"${from_source}\"\n")
    add_library(${name}_compiled OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name}_compiled PRIVATE kx_common)
    target_compile_options(${name}_compiled PRIVATE "SHELL:-Xclang -emit-pch" -fpch-instantiate-templates)
    set_target_properties(${name}_compiled PROPERTIES CXX_COMPILER_LAUNCHER "")

    set(pch ${PROJECT_BINARY_DIR}/${name}.pch)
    add_custom_command(OUTPUT ${pch}
        COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_OBJECTS:${name}_compiled> ${pch}
        COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -E -P -dD -I${PROJECT_SOURCE_DIR}/src ${header} | sha256sum > ${pch}.sum
        DEPENDS ${name}_compiled $<TARGET_OBJECTS:${name}_compiled>)
    add_custom_target(${name} DEPENDS ${pch})
endfunction()

# kx_use_common(TARGET [PRECOMPILED]): the include path, the libraries that all code may use, the precompiled header.
function(kx_use_common target)
    set(name kx_pch ${ARGN})
    list(GET name -1 name)
    target_link_libraries(${target} PUBLIC kx_common)
    target_compile_options(${target} PRIVATE "SHELL:-include-pch ${name}.pch")
    add_dependencies(${target} ${name})
    get_target_property(sources ${target} SOURCES)
    set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${PROJECT_BINARY_DIR}/${name}.pch)
endfunction()
