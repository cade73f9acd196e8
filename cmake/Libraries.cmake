find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)

foreach(package bullet espeak-ng glesv2 libcurl openal pugixml sdl2 SDL2_image SDL2_ttf sqlite3 tinygltf)
    pkg_check_modules(${package} REQUIRED IMPORTED_TARGET ${package})
endforeach()

# Recast and Detour ship neither a CMake nor a pkg-config description.
find_path(RECAST_HEADERS Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(library Recast Detour DetourCrowd)
    find_library(${library}_LIBRARY ${library} REQUIRED)
    add_library(recast::${library} UNKNOWN IMPORTED)
    set_target_properties(recast::${library} PROPERTIES
        IMPORTED_LOCATION ${${library}_LIBRARY} INTERFACE_INCLUDE_DIRECTORIES ${RECAST_HEADERS})
endforeach()
