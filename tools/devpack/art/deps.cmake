# The pictures are drawn with Cairo and their labels laid out with Pango (fonts through fontconfig); only the
# pack links them, the client keeps its own renderer.
find_package(PkgConfig REQUIRED)
pkg_check_modules(DEVPACK_ART REQUIRED IMPORTED_TARGET cairo pangocairo)
target_link_libraries(quor_devpack_lib PUBLIC platform_media game_tables PkgConfig::DEVPACK_ART)
# The style table is read where it lies; heads and icons named by the dev tables come from tables/deps.cmake's folder.
target_compile_definitions(quor_devpack_lib PRIVATE QUOR_DEVPACK_ART_DIR="${CMAKE_CURRENT_LIST_DIR}")
