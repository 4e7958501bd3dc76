find_package(PkgConfig REQUIRED)
find_package(benchmark REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_library(KX_TINYGLTF tinygltf REQUIRED)
pkg_check_modules(KX_PLATFORM REQUIRED IMPORTED_TARGET
    sdl2 egl glesv2 freetype2 physfs stb bullet libmd libavcodec libavformat libavutil libswresample libswscale libcurl zlib)

pkg_check_modules(KX_IMGUI REQUIRED IMPORTED_TARGET imgui)

add_library(kx_platform INTERFACE)
target_link_libraries(kx_platform INTERFACE PkgConfig::KX_PLATFORM ${KX_TINYGLTF})
target_link_libraries(kx_platform INTERFACE PkgConfig::KX_IMGUI)

add_library(kx_common INTERFACE)
target_include_directories(kx_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(kx_common INTERFACE fmt::fmt)
kx_precompile(kx_pch ${PROJECT_SOURCE_DIR}/src/pch.hpp)

# The first python3 on the PATH may be a private one that lacks Debian's modules.
function(kx_python_has_modules result candidate)
    execute_process(COMMAND ${candidate} -c "import yaml, PIL, numpy" RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    if(NOT status EQUAL 0)
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()
find_program(KX_PYTHON python3 VALIDATOR kx_python_has_modules REQUIRED)
