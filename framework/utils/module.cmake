zan_module(zan_framework_utils
  DEPS zan_framework_tasks zan_platform_core zan_platform_content zan_platform_reactive)

# The code is compiled by g++ and must stay acceptable to clang too (the
# fuzzing compiler): a clang syntax check of the utility behaviour, whose
# auto-find fields clang once refused, runs with the tests when clang is there.
find_program(ZAN_CLANGXX NAMES clang++ clang++-14)
if(ZAN_CLANGXX AND TARGET test_zan_framework_utils)
  add_test(NAME zan_framework_utils_clang
    COMMAND ${ZAN_CLANGXX} -std=c++20 -fsyntax-only -Wall -I${PROJECT_SOURCE_DIR}
            ${CMAKE_CURRENT_LIST_DIR}/UtilityBehaviour.cpp)
endif()
