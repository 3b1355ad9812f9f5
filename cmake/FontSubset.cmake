# The interface's fonts cut to the letters the game shows (tools/fonts/subset), made in
# the build folder: the browser build packs them, the tests check what they hold.
set(AIRRACE_FONT_SUBSET_DIR "${CMAKE_BINARY_DIR}/fonts")
set(AIRRACE_FONT_SUBSET_FILES "${AIRRACE_FONT_SUBSET_DIR}/DejaVuSans.ttf" "${AIRRACE_FONT_SUBSET_DIR}/DejaVuSans-Bold.ttf")
add_custom_command(OUTPUT ${AIRRACE_FONT_SUBSET_FILES}
  COMMAND "${PROJECT_SOURCE_DIR}/tools/fonts/subset" "${AIRRACE_FONT_SUBSET_DIR}"
  DEPENDS "${PROJECT_SOURCE_DIR}/tools/fonts/subset"
  COMMENT "Cutting the fonts to the game's letters")
add_custom_target(airrace_font_subset DEPENDS ${AIRRACE_FONT_SUBSET_FILES})
