// The one place that includes OpenGL ES 3.0 (desktop: Mesa's GLES through libglvnd; web:
// emscripten's WebGL2, which speaks the same API).
#pragma once

#include <GLES3/gl3.h>
