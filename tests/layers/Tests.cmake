# The layer check passes on our sources, and on a small tree it names
# every upward use (an include, a forward declaration, a qualified name)
# and nothing else.
add_test(NAME Layers.OurSourcesRunDownwardOnly
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}/src -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake)
add_test(NAME Layers.AnUpwardIncludeIsNamedWithItsLine
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR}/layers/upward
                 -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake)
set_tests_properties(Layers.AnUpwardIncludeIsNamedWithItsLine PROPERTIES
  PASS_REGULAR_EXPRESSION "economy/Upward.h:3: economy uses agents.*economy/Upward.h:5: economy uses game.*economy/Upward.h:9: economy uses agents.*economy/Upward.h:9: economy uses game.*4 upward uses"
  FAIL_REGULAR_EXPRESSION "Fine.h|Downward.h")

# The sources keep the layout of .clang-format (when clang-format is here).
find_program(SHOPFRONT_CLANG_FORMAT NAMES clang-format clang-format-14)
if(SHOPFRONT_CLANG_FORMAT)
  file(GLOB_RECURSE SHOPFRONT_FORMATTED CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/src/*.cpp
       ${CMAKE_SOURCE_DIR}/bench/*.cpp ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
  add_test(NAME Format.SourcesFollowClangFormat
           COMMAND ${SHOPFRONT_CLANG_FORMAT} --dry-run -Werror ${SHOPFRONT_FORMATTED})
endif()
