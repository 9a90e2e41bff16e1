# One static library per source folder. Sources are globbed so that adding a
# file never needs a CMake edit.
function(fish_library name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  if(NOT srcs)
    set(srcs ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/empty.cpp)
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# The game's libraries, bottom layer first (docs/architecture.md gives the
# order); the composition root startup_core sits on all of them.
set(FISH_GAME_LIBS foundation startup_lua startup_res net effects ui update rewards fish combat sdk startup_core)

# A game subsystem's library: its sources (DIR, by default the current
# folder), the engine, and the lower subsystems it uses (USES). A layer may
# name only layers below it; tests/layers checks the includes against the
# same order.
function(fish_game_library name)
  cmake_parse_arguments(arg "" "DIR" "USES" ${ARGN})
  if(NOT arg_DIR)
    set(arg_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  fish_library(${name} ${arg_DIR})
  target_link_libraries(${name} PUBLIC engine ${arg_USES})
endfunction()

# Embeds a file as a std::string_view constant: header ${var}.h in the
# binary folder declares `extern const std::string_view ${var};`.
function(fish_embed target file var)
  set(out_cpp ${CMAKE_CURRENT_BINARY_DIR}/embed/${var}.cpp)
  set(out_h ${CMAKE_CURRENT_BINARY_DIR}/embed/${var}.h)
  add_custom_command(
    OUTPUT ${out_cpp} ${out_h}
    COMMAND ${CMAKE_COMMAND} -DIN=${file} -DOUT_CPP=${out_cpp} -DOUT_H=${out_h} -DVAR=${var}
            -P ${PROJECT_SOURCE_DIR}/cmake/Embed.cmake
    DEPENDS ${file} ${PROJECT_SOURCE_DIR}/cmake/Embed.cmake
    VERBATIM)
  target_sources(${target} PRIVATE ${out_cpp} ${out_h})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/embed)
endfunction()

# A test executable per subsystem, every test registered with ctest.
function(fish_test_suite name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE test_support ${FISH_GAME_LIBS} engine GTest::gtest GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 120 ENVIRONMENT "FISH_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
