# How every target of the project is compiled, and the two functions that declare one.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
    # With paths made relative, every checkout on the machine shares one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wnon-virtual-dtor -Woverloaded-virtual -Wold-style-cast
                    -Wsuggest-override -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports overlaps and bounds that do not exist inside std::string and std::vector when it optimises.
    add_compile_options(-Wshadow=local -fpch-preprocess -Wno-restrict -Wno-array-bounds -Wno-maybe-uninitialized)
endif()
if(ORB_SANITIZE)
    add_compile_options(-fsanitize=${ORB_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${ORB_SANITIZE})
endif()

# Most of a small file's compile time goes into these, so each target precompiles them.
set(ORB_COMMON_HEADERS <algorithm> <any> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
    <optional> <span> <string> <unordered_map> <vector> <fmt/format.h> <glm/vec2.hpp> <glm/geometric.hpp>)

# orb_library(NAME DIRS dir... [EXCLUDE regex] [USES public...] [HIDES private...])
# A static library of every source file under the folders.
function(orb_library name)
    cmake_parse_arguments(ARG "" "EXCLUDE" "DIRS;USES;HIDES" ${ARGN})
    list(TRANSFORM ARG_DIRS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIRS})
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARG_USES})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_HIDES})
    target_precompile_headers(${name} PRIVATE ${ORB_COMMON_HEADERS})
endfunction()

# orb_program(NAME SOURCES file... USES library...)
# A program in bin/ that finds the baked assets beside that folder.
function(orb_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;USES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_USES})
    add_dependencies(${name} orb_assets)
endfunction()
