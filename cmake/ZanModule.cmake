# zan_module(<target> DEPS <targets...> [PRIVATE_DEPS <...>] [TEST_DEPS <...>])
#
# Called from a module.cmake inside a source folder. Builds every .cpp of
# that folder (not of its sub-folders, which are modules of their own; *.web.cpp
# only in the browser build) into a static library. When tests/<same relative folder>/ holds .cpp files, they
# become the test executable test_<target>, registered with CTest.
#
# Modules are plain static libraries, linked as usual: the linker keeps only
# what some call reaches. So authored types never register from static
# initialisers; each module's Register<Module>Types() is called explicitly
# (by the game's composition, a test folder's RegisteredTypes.cpp, a tool).
function(zan_module target)
  cmake_parse_arguments(M "" "" "DEPS;PRIVATE_DEPS;TEST_DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*.cpp")
  # <Name>.web.cpp holds the browser build's flavour of something <Name>.cpp
  # leaves open there (the main loop, syncing saves, ...); desktop builds skip it.
  if(NOT EMSCRIPTEN)
    list(FILTER srcs EXCLUDE REGEX "\\.web\\.cpp$")
  endif()
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
    set_property(GLOBAL APPEND PROPERTY ZAN_MODULES ${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${M_DEPS})
  endif()

  if(ZAN_BUILD_TESTS)
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_LIST_DIR}")
    file(GLOB tests CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${rel}/*.cpp")
    if(tests)
      add_executable(test_${target} ${tests})
      target_link_libraries(test_${target} PRIVATE ${target} ${M_TEST_DEPS} zan_testing GTest::gtest_main GTest::gmock)
      target_compile_definitions(test_${target} PRIVATE ZAN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
      add_test(NAME ${target} COMMAND test_${target})
      set_tests_properties(${target} PROPERTIES ENVIRONMENT
        "ZAN_SOURCE_DIR=${PROJECT_SOURCE_DIR};ASAN_OPTIONS=detect_leaks=1:handle_segv=0")
    endif()
  endif()
endfunction()

# Includes every module.cmake found below the given roots, in path order.
macro(zan_discover_modules)
  foreach(root ${ARGN})
    file(GLOB_RECURSE module_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${root}/module.cmake")
    list(SORT module_files)
    foreach(mf ${module_files})
      include(${mf})
    endforeach()
  endforeach()
  if(ZAN_BUILD_TESTS)
    # Shared test helpers (fixtures, probes); linked into every test executable.
    file(GLOB support_srcs CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/support/*.cpp")
    add_library(zan_testing STATIC ${support_srcs})
    target_include_directories(zan_testing PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(zan_testing PUBLIC zan_platform_core GTest::gtest)
  endif()
endmacro()
