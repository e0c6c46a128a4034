# The web face's build settings (emscripten). Included by the face's CMakeLists.txt when SMASH_WEB:
#   include(${PROJECT_SOURCE_DIR}/platform/app/web.cmake)
# then
#   smash_web_face(smash_face)         adds the web face's sources to that library and hands its
#                                      link settings on to whatever links it (the smash3d page);
#   smash_web_includes(target)         lets `target` see Debian's stb headers (emscripten's
#                                      sysroot does not look in /usr/include).
# Everything comes from emscripten's built-in libraries (GLFW, WebGL2, OpenAL, html5); nothing is
# downloaded at build time.

set(SMASH_WEB_FONT_DIR "/usr/share/fonts/truetype/dejavu" CACHE PATH "Where the DejaVu fonts are read from")
set(SMASH_WEB_FONTS DejaVuSans.ttf DejaVuSans-Bold.ttf CACHE STRING "Fonts packed into the page's data at /assets")

# A build-tree include folder holding a link to Debian's stb, for `#include <stb/stb_truetype.h>`
# as well as `#include <stb_truetype.h>`.
set(SMASH_WEB_INCLUDE_DIR ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${SMASH_WEB_INCLUDE_DIR})
if(EXISTS /usr/include/stb AND NOT EXISTS ${SMASH_WEB_INCLUDE_DIR}/stb)
  file(CREATE_LINK /usr/include/stb ${SMASH_WEB_INCLUDE_DIR}/stb SYMBOLIC)
endif()
if(NOT EXISTS ${SMASH_WEB_INCLUDE_DIR}/stb)
  message(WARNING "web: /usr/include/stb not found (apt-get install libstb-dev); text will not build")
endif()

function(smash_web_includes target)
  target_include_directories(${target} SYSTEM PUBLIC ${SMASH_WEB_INCLUDE_DIR} ${SMASH_WEB_INCLUDE_DIR}/stb)
endfunction()

# Link settings of the page. WebGL2 only (the renderer is GLES 3.0 code); the heap grows as the
# scene needs; the C functions the page's `window.smash3d` hook calls stay exported.
set(SMASH_WEB_LINK_OPTIONS
  -sUSE_GLFW=3
  -sMIN_WEBGL_VERSION=2
  -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=33554432
  -sTOTAL_STACK=1048576
  -sEXIT_RUNTIME=0
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString
  -lopenal
  -lhtml5
)
foreach(font ${SMASH_WEB_FONTS})
  if(EXISTS ${SMASH_WEB_FONT_DIR}/${font})
    list(APPEND SMASH_WEB_LINK_OPTIONS "SHELL:--preload-file ${SMASH_WEB_FONT_DIR}/${font}@/assets/${font}")
  else()
    message(WARNING "web: font ${SMASH_WEB_FONT_DIR}/${font} not found (apt-get install fonts-dejavu-core)")
  endif()
endforeach()

function(smash_web_face target)
  target_sources(${target} PRIVATE
    ${PROJECT_SOURCE_DIR}/platform/app/web.cpp
    ${PROJECT_SOURCE_DIR}/platform/app/web_page.cpp
    ${PROJECT_SOURCE_DIR}/platform/store/local_storage_backend.cpp)
  smash_web_includes(${target})
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_link_options(${target} INTERFACE ${SMASH_WEB_LINK_OPTIONS})
  else()
    target_link_options(${target} PUBLIC ${SMASH_WEB_LINK_OPTIONS})
  endif()
endfunction()
