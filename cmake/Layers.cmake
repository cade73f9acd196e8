# krenfall_library(name FOLDER dir [USES targets] [HIDES targets])
#
# A library made of everything under `dir`. Only that folder, under its path from src/ (or tools/), is put on the
# include path of its users, so including a header of a layer that is not among USES does not compile.
# HIDES names the third-party libraries that its headers do not show.
function(krenfall_library name)
    cmake_parse_arguments(ARG "" "FOLDER" "USES;HIDES" ${ARGN})
    set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_FOLDER})
    set(includes ${PROJECT_BINARY_DIR}/include/${name})
    cmake_path(GET ARG_FOLDER PARENT_PATH parent)
    file(MAKE_DIRECTORY ${includes}/${parent})
    file(CREATE_LINK ${folder} ${includes}/${ARG_FOLDER} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${includes})
        target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_HIDES})
        list(LENGTH sources count)
        if(count GREATER 4)
            krenfall_precompile(${name})
        endif()
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${includes})
        target_link_libraries(${name} INTERFACE ${ARG_USES})
    endif()
endfunction()
