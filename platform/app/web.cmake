# The web face's build settings (emscripten). Everything comes from emscripten's built-in
# libraries (WebGL2, OpenAL, html5); nothing is downloaded at build time.
#
# The "web" preset loads this file through CMAKE_PROJECT_INCLUDE, so it applies itself: once the
# whole project is read it calls smash_web_face(smash_face) when the face library exists. A
# CMakeLists.txt may also include it and call smash_web_face(<target>) itself; that is done once.
#   smash_web_face(target)      adds the browser store backend, the font atlases (baked from the
#                               fonts at build time by a host build of font_bake: the page
#                               downloads an atlas, not the fonts),
#                               and the page's link settings to `target` (handed on to whatever
#                               links it, the smash3d page);
#   smash_web_includes(target)  lets `target` see Debian's stb headers (emscripten's sysroot does
#                               not look in /usr/include).
include_guard(GLOBAL)

set(SMASH_WEB_FONT_DIR "/usr/share/fonts/truetype/dejavu" CACHE PATH "Where the page's fonts are read from")
set(SMASH_WEB_FONTS DejaVuSans.ttf DejaVuSans-Bold.ttf CACHE STRING "Fonts the page's atlas is baked from")

# The page is built for size: a phone downloads every byte, and the game's own work per frame is
# small next to the GPU's. -Os with link-time optimisation (floats stay as the desktop computes
# them: no contraction, no fast math); emscripten's small malloc.
if(EMSCRIPTEN)
  set(CMAKE_C_FLAGS_RELEASE "-Os -DNDEBUG -flto")
  set(CMAKE_CXX_FLAGS_RELEASE "-Os -DNDEBUG -flto")
endif()
set(SMASH_WEB_SIZE_OPTIONS -Os -flto -sMALLOC=emmalloc)

# A build-tree include folder holding a link to Debian's stb, for `#include <stb/stb_truetype.h>`
# as well as `#include <stb_truetype.h>`.
set(SMASH_WEB_INCLUDE_DIR ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${SMASH_WEB_INCLUDE_DIR})
if(EXISTS /usr/include/stb AND NOT EXISTS ${SMASH_WEB_INCLUDE_DIR}/stb)
  file(CREATE_LINK /usr/include/stb ${SMASH_WEB_INCLUDE_DIR}/stb SYMBOLIC)
endif()

function(smash_web_includes target)
  target_include_directories(${target} SYSTEM PUBLIC ${SMASH_WEB_INCLUDE_DIR} ${SMASH_WEB_INCLUDE_DIR}/stb)
endfunction()

# Link settings of the page: WebGL2 only (the renderer is GLES 3.0 code); a heap that grows as
# the scene needs; the C functions behind the page's `window.smash3d` hook stay exported (they are
# marked EMSCRIPTEN_KEEPALIVE) and JavaScript can call them with ccall.
set(SMASH_WEB_LINK_OPTIONS
  -sMIN_WEBGL_VERSION=2
  -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=33554432
  -sTOTAL_STACK=1048576
  -sEXIT_RUNTIME=0
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString,FS,addRunDependency,removeRunDependency
  -sFORCE_FILESYSTEM=1
  -lopenal
  -lhtml5
  ${SMASH_WEB_SIZE_OPTIONS}
)

function(smash_web_face target)
  get_target_property(done ${target} SMASH_WEB_FACE)
  if(done)
    return()
  endif()
  set_target_properties(${target} PROPERTIES SMASH_WEB_FACE ON)
  # The face's own sources (web.cpp, web_page.cpp) are the face library's; the store is ours.
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/platform/store/local_storage_backend.cpp)
  smash_web_includes(${target})
  set(options ${SMASH_WEB_LINK_OPTIONS})
  set(fonts)
  foreach(font ${SMASH_WEB_FONTS})
    if(EXISTS ${SMASH_WEB_FONT_DIR}/${font})
      list(APPEND fonts ${SMASH_WEB_FONT_DIR}/${font})
    else()
      message(WARNING "web: font ${SMASH_WEB_FONT_DIR}/${font} not found (apt-get install fonts-dejavu-core)")
    endif()
  endforeach()
  # The atlases, baked by font_bake built for this machine (the page's own compiler makes wasm):
  # the common one and one a language, which the page downloads itself (shell.js), the common one
  # and the player's language's alone; web/build.sh puts them and the language files in the page.
  find_program(SMASH_HOST_CXX NAMES g++ c++ clang++ REQUIRED)
  set(fonts_out ${CMAKE_BINARY_DIR}/web-assets/fonts)
  set(baker ${CMAKE_BINARY_DIR}/font_bake_host)
  file(GLOB language_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/platform/text/lang/*.txt)
  set(cjk_dir /usr/share/fonts/opentype/noto)
  add_custom_command(OUTPUT ${baker}
                     COMMAND ${SMASH_HOST_CXX} -std=c++20 -O2 -w -I${PROJECT_SOURCE_DIR} ${SMASH_FONT_BAKE_SOURCES}
                             -o ${baker}
                     DEPENDS ${SMASH_FONT_BAKE_SOURCES} ${PROJECT_SOURCE_DIR}/platform/render/font_atlas.h
                             ${PROJECT_SOURCE_DIR}/platform/text/catalogue.h ${PROJECT_SOURCE_DIR}/platform/text/plural.h
                     COMMENT "Building the font atlas baker for this machine")
  set(atlases)
  set(tags common)
  foreach(file ${language_files})
    get_filename_component(tag ${file} NAME_WE)
    list(APPEND tags ${tag})
  endforeach()
  foreach(tag ${tags})
    set(atlas ${fonts_out}/atlas-${tag}.bin)
    add_custom_command(OUTPUT ${atlas}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${fonts_out}
                       COMMAND ${baker} ${atlas} ${SMASH_WEB_FONT_DIR} ${PROJECT_SOURCE_DIR}/platform/text/lang ${tag} ${cjk_dir}
                       DEPENDS ${baker} ${fonts} ${language_files}
                       COMMENT "Baking the page's ${tag} font atlas")
    list(APPEND atlases ${atlas})
  endforeach()
  add_custom_target(smash_web_atlas DEPENDS ${atlases})
  add_dependencies(${target} smash_web_atlas)
  target_link_options(${target} INTERFACE ${options})
  if(TARGET smash3d)
    add_dependencies(smash3d smash_web_atlas)
  endif()
endfunction()

# Applied once the whole project has been read, when the build has a face library.
function(smash_web_apply_late)
  if(TARGET smash_face)
    smash_web_face(smash_face)
  else()
    message(STATUS "web: no window face in this build (platform/render); the page runs headless only")
  endif()
endfunction()
if(EMSCRIPTEN AND CMAKE_SOURCE_DIR STREQUAL CMAKE_CURRENT_SOURCE_DIR)
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL smash_web_apply_late)
endif()
