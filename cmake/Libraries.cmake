# The third-party libraries, all from Debian's packages (see packages.txt).

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
  sdl2 x11 glesv2 bullet openal freetype2 harfbuzz libunibreak libutf8proc imgui libfyaml pugixml libpcre2-8 zlib stb)

add_library(navigation-libraries INTERFACE)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(navigation-libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(navigation-libraries INTERFACE DetourCrowd DetourTileCache Detour Recast)
