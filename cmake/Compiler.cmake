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
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${KX_CCACHE})
    add_compile_options(-fdebug-compilation-dir=.)
endif()

# kx_glob(VARIABLE FOLDER): every source below the folder.
function(kx_glob variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# kx_precompile(TARGET HEADER): a target that only holds a precompiled header.
function(kx_precompile target header)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${target}.cpp CONTENT "")
    add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/${target}.cpp)
    target_link_libraries(${target} PRIVATE kx_common)
    target_precompile_headers(${target} PRIVATE <${header}>)
endfunction()

# kx_use_common(TARGET [PRECOMPILED]): the include path, the libraries that all code may use, the precompiled header.
function(kx_use_common target)
    set(precompiled kx_pch ${ARGN})
    list(GET precompiled -1 precompiled)
    target_link_libraries(${target} PUBLIC kx_common)
    target_precompile_headers(${target} REUSE_FROM ${precompiled})
    set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
endfunction()
