# game_module(<target> <folder> PUBLIC <deps...>)
# One static library per top-level folder: every .cpp below the folder, found
# again whenever a file is added. A folder without sources yet is an interface
# library, so the layering holds from the first commit.
function(game_module target folder)
  cmake_parse_arguments(GM "" "" "PUBLIC" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC ${GM_PUBLIC})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${target} INTERFACE ${GM_PUBLIC})
  endif()
endfunction()

# game_test_suite(<name> <folder> <deps...>)
# One GoogleTest binary per test folder; every case becomes a CTest test.
function(game_test_suite name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  add_dependencies(${name} game_resources)
  target_link_libraries(${name} PRIVATE ${ARGN} test_support GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()

# game_resource_target(<target>)
# Marks a custom target that writes generated art, sound or tables into
# GAME_GENERATED_RESOURCE_DIR; the game and every test suite wait for all of them.
function(game_resource_target target)
  set_property(GLOBAL APPEND PROPERTY GAME_RESOURCE_TARGETS ${target})
endfunction()
