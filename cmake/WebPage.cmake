# The browser page: the game as WebAssembly with its content packed beside it.
add_executable(airrace_web app/airrace_web_main.cpp)
target_link_libraries(airrace_web PRIVATE airrace_game airrace_state)
airrace_warnings(airrace_web)
# What the page packs as its assets: tools/web stages a copy whose pictures are
# packed smaller; a build made by hand packs assets/ as it is.
set(AIRRACE_WEB_ASSETS "${PROJECT_SOURCE_DIR}/assets" CACHE PATH "the folder packed as the page's assets")
# The subset fonts take the system fonts' place in the page's file system.
set(web_fonts /usr/share/fonts/truetype/dejavu)
add_dependencies(airrace_web airrace_font_subset)
target_link_options(airrace_web PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sMINIFY_HTML=0 -sEXIT_RUNTIME=0
  -lidbfs.js -sFORCE_FILESYSTEM=1
  # SHELL: keeps each pair together; CMake would otherwise fold the repeated flag.
  "SHELL:--shell-file ${PROJECT_SOURCE_DIR}/web/shell.html"
  "SHELL:--preload-file ${AIRRACE_WEB_ASSETS}@/assets"
  "SHELL:--preload-file ${AIRRACE_FONT_SUBSET_DIR}/DejaVuSans.ttf@${web_fonts}/DejaVuSans.ttf"
  "SHELL:--preload-file ${AIRRACE_FONT_SUBSET_DIR}/DejaVuSans-Bold.ttf@${web_fonts}/DejaVuSans-Bold.ttf")
# The packed data is made at link time: any changed content file links the page again.
file(GLOB_RECURSE web_content CONFIGURE_DEPENDS "${AIRRACE_WEB_ASSETS}/*" "${PROJECT_SOURCE_DIR}/web/*.png"
     "${PROJECT_SOURCE_DIR}/web/sw.js" "${PROJECT_SOURCE_DIR}/web/manifest.webmanifest")
set_target_properties(airrace_web PROPERTIES OUTPUT_NAME index SUFFIX ".html"
  RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}"
  LINK_DEPENDS "${PROJECT_SOURCE_DIR}/web/shell.html;${AIRRACE_FONT_SUBSET_FILES};${web_content}")
# The manifest, icons and service worker beside the page; the worker names the build.
add_custom_command(TARGET airrace_web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}/web -DOUT=${CMAKE_BINARY_DIR}
          -P ${PROJECT_SOURCE_DIR}/cmake/web/FinishPage.cmake
  VERBATIM)
