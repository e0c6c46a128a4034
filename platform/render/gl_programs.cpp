/*
 * Compiles and links shader programs and creates textures to draw into; its functions need a
 * current GL context. buildPrograms() makes two passes over the sources: the first only issues GL
 * commands, the second asks for each result, logs failures with the help of compiled() and
 * releases the shaders.
 */
#include "platform/render/gl_programs.h"

#include "platform/core/log.h"

namespace smash::render {
namespace {

GLuint startShader(GLenum type, const std::string& src) {
  GLuint s = glCreateShader(type);
  const char* text = src.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  return s;
}

bool compiled(GLuint s, const std::string& name, const char* stage) {
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (ok) return true;
  char log[2048] = {};
  glGetShaderInfoLog(s, sizeof log, nullptr, log);
  Log::line("Render: the " + name + " " + stage + " shader does not compile: " + log);
  return false;
}

}  // namespace

std::vector<GLuint> buildPrograms(const std::vector<ProgramSource>& sources) {
  struct Pending {
    GLuint vs, fs, program;
  };
  std::vector<Pending> pending;
  pending.reserve(sources.size());
  for (const ProgramSource& src : sources) {
    Pending p{startShader(GL_VERTEX_SHADER, src.vertex), startShader(GL_FRAGMENT_SHADER, src.fragment),
              glCreateProgram()};
    glAttachShader(p.program, p.vs);
    glAttachShader(p.program, p.fs);
    // Linked without a look at the compile status: a shader that failed makes the link fail too,
    // so the link status alone covers both.
    glLinkProgram(p.program);
    pending.push_back(p);
  }
  std::vector<GLuint> programs;
  for (size_t i = 0; i < pending.size(); ++i) {
    Pending& p = pending[i];
    const std::string& name = sources[i].name;
    GLint ok = 0;
    glGetProgramiv(p.program, GL_LINK_STATUS, &ok);
    if (!ok) {
      // Say why: the shader that did not compile, or else the linker's own words.
      if (compiled(p.vs, name, "vertex") && compiled(p.fs, name, "fragment")) {
        char log[2048] = {};
        glGetProgramInfoLog(p.program, sizeof log, nullptr, log);
        Log::line("Render: the " + name + " program does not link: " + log);
      }
      glDeleteProgram(p.program);
      // The 0 is still pushed below, so programs[i] keeps matching sources[i].
      p.program = 0;
    }
    // A shader still attached is only marked here and goes away with its program.
    glDeleteShader(p.vs);
    glDeleteShader(p.fs);
    programs.push_back(p.program);
  }
  return programs;
}

GLuint newPictureTexture(int width, int height, int unit, GLint filter) {
  GLuint texture = 0;
  glActiveTexture(GLenum(GL_TEXTURE0 + unit));
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // No mipmaps are made, and the default minifying filter needs them, so without this the texture
  // would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glActiveTexture(GL_TEXTURE0);
  return texture;
}

}  // namespace smash::render
