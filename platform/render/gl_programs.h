// Shader programs from GLSL text. All of a renderer's programs are handed to the driver before any
// is asked whether it compiled, so that a driver that compiles in the background (in parallel, or
// lazily at the first draw) is never made to wait for one before it has the next.
#pragma once

#include <string>
#include <vector>

#include "platform/render/gl.h"

namespace smash::render {

struct ProgramSource {
  std::string name;  // for the log: "mesh", "sprite" ...
  std::string vertex, fragment;
};

/// One program per source, in order; 0 for one that does not compile or link (with one log line
/// naming it and quoting the driver).
std::vector<GLuint> buildPrograms(const std::vector<ProgramSource>& sources);

/// A new RGBA8 texture of width x height to draw into and read back (filtered by `filter`, linear
/// unless asked otherwise; clamped at its edges), made on texture unit `unit`; unit 0 is active
/// again afterwards.
GLuint newPictureTexture(int width, int height, int unit, GLint filter = GL_LINEAR);

}  // namespace smash::render
