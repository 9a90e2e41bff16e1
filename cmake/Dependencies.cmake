# Every library here is a Debian package installed by scripts/setup.sh.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
# Pictures from the network are decoded by these two (their own limits set);
# stb_image_write only writes PNG files.
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
pkg_check_modules(LUAJIT REQUIRED IMPORTED_TARGET luajit)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)
find_path(ASIO_INCLUDE_DIR asio.hpp REQUIRED)
find_path(STB_INCLUDE_DIR stb_image_write.h PATHS /usr/include/stb REQUIRED)
find_path(HTTPLIB_INCLUDE_DIR httplib.h REQUIRED)

add_library(fish_asio INTERFACE)
target_include_directories(fish_asio INTERFACE ${ASIO_INCLUDE_DIR})
target_compile_definitions(fish_asio INTERFACE ASIO_STANDALONE ASIO_NO_DEPRECATED)
target_link_libraries(fish_asio INTERFACE Threads::Threads)

add_library(fish_stb INTERFACE)
target_include_directories(fish_stb INTERFACE ${STB_INCLUDE_DIR})

# Debian builds cpp-httplib as a shared library (split header); its pkg-config
# file carries the feature defines that must match that build.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
add_library(fish_httplib INTERFACE)
target_include_directories(fish_httplib INTERFACE ${HTTPLIB_INCLUDE_DIR})
target_link_libraries(fish_httplib INTERFACE PkgConfig::HTTPLIB OpenSSL::SSL OpenSSL::Crypto Threads::Threads)

if(FISH_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(FISH_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
