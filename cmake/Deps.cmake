# Third-party libraries, all from Debian packages (scripts/setup).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(spdlog REQUIRED)
find_package(fmt REQUIRED)
find_package(SDL2 REQUIRED)
find_package(CURL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(SDL2TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(RE2 REQUIRED IMPORTED_TARGET re2)
include(GoogleTest)

# Standalone Asio is header-only.
add_library(quor_asio INTERFACE)
target_compile_definitions(quor_asio INTERFACE ASIO_STANDALONE ASIO_NO_DEPRECATED)
target_link_libraries(quor_asio INTERFACE Threads::Threads)

# libcurl and SDL2_mixer are opened at run time on first use (platform/io/SharedLibrary.h): the build takes
# their headers for types and constants, and nothing links them.
add_library(quor_curl_headers INTERFACE)
target_include_directories(quor_curl_headers SYSTEM INTERFACE $<TARGET_PROPERTY:CURL::libcurl,INTERFACE_INCLUDE_DIRECTORIES>)
add_library(quor_sdl2_mixer_headers INTERFACE)
target_include_directories(quor_sdl2_mixer_headers SYSTEM INTERFACE $<TARGET_PROPERTY:PkgConfig::SDL2MIXER,INTERFACE_INCLUDE_DIRECTORIES>)

# stb is header-only; one translation unit in platform/media holds the implementation.
add_library(quor_stb INTERFACE)
target_include_directories(quor_stb SYSTEM INTERFACE /usr/include/stb)
