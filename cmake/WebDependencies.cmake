# The browser build. emscripten brings GLES 3 (as WebGL 2), EGL and OpenAL; tools/web
# builds SDL2, Bullet and FreeType from Debian's sources into AIRRACE_WEB_PREFIX. The
# header-only libraries come from the system's include folder, one folder at a time,
# so that the host's C library headers never shadow emscripten's. The targets carry
# the names the native build's packages give them, so the rest of the build is shared.
set(AIRRACE_WEB_PREFIX "" CACHE PATH "Where tools/web installed the libraries built for the web")
if(NOT EXISTS "${AIRRACE_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "AIRRACE_WEB_PREFIX has no web libraries: build with tools/web")
endif()

set(web_headers "${CMAKE_BINARY_DIR}/system-headers")
file(MAKE_DIRECTORY "${web_headers}")
foreach(dir glm nlohmann fmt spdlog CLI)
  if(NOT EXISTS "${web_headers}/${dir}")
    file(CREATE_LINK "/usr/include/${dir}" "${web_headers}/${dir}" SYMBOLIC)
  endif()
endforeach()

function(airrace_web_target name)
  cmake_parse_arguments(arg "" "" "INCLUDES;LIBS;DEFINES;LINK_OPTIONS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED)
  set_target_properties(${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${arg_INCLUDES}"
    INTERFACE_LINK_LIBRARIES "${arg_LIBS}"
    INTERFACE_COMPILE_DEFINITIONS "${arg_DEFINES}"
    INTERFACE_LINK_OPTIONS "${arg_LINK_OPTIONS}")
endfunction()

set(web_lib "${AIRRACE_WEB_PREFIX}/lib")
airrace_web_target(glm::glm INCLUDES "${web_headers}")
airrace_web_target(nlohmann_json::nlohmann_json INCLUDES "${web_headers}")
airrace_web_target(fmt::fmt INCLUDES "${web_headers}" DEFINES FMT_HEADER_ONLY=1)
airrace_web_target(spdlog::spdlog INCLUDES "${web_headers}" LIBS fmt::fmt DEFINES SPDLOG_HEADER_ONLY)
airrace_web_target(CLI11::CLI11 INCLUDES "${web_headers}")
airrace_web_target(SDL2::SDL2 INCLUDES "${AIRRACE_WEB_PREFIX}/include;${AIRRACE_WEB_PREFIX}/include/SDL2"
  LIBS "${web_lib}/libSDL2.a")
airrace_web_target(Freetype::Freetype INCLUDES "${AIRRACE_WEB_PREFIX}/include/freetype2"
  LIBS "${web_lib}/libfreetype.a")
airrace_web_target(PkgConfig::BULLET INCLUDES "${AIRRACE_WEB_PREFIX}/include/bullet"
  LIBS "${web_lib}/libBulletDynamics.a;${web_lib}/libBulletCollision.a;${web_lib}/libLinearMath.a")
airrace_web_target(PkgConfig::OPENAL LINK_OPTIONS "-lopenal")
airrace_web_target(PkgConfig::GLES LINK_OPTIONS "-sMIN_WEBGL_VERSION=2;-sMAX_WEBGL_VERSION=2")
airrace_web_target(PkgConfig::EGL LINK_OPTIONS "-lEGL")
# A browser page has one thread; scene files are read inline.
airrace_web_target(Threads::Threads DEFINES AIRRACE_NO_THREADS)

# Debian's libstb.so holds the implementations natively; here they are compiled in.
add_library(airrace_stb STATIC "${CMAKE_CURRENT_LIST_DIR}/web/StbImplementation.c")
target_include_directories(airrace_stb SYSTEM PRIVATE /usr/include/stb)
set(STB_LIBRARY airrace_stb)

# emscripten's clang 14 warns on every coroutine that its libc++ 13 can only offer the
# experimental coroutine library, which is all it has.
add_compile_options(-Wno-deprecated-experimental-coroutine)
