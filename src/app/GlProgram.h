#pragma once

#include <GLES3/gl3.h>
#include <string>

namespace app {

// A linked GLSL ES program. Construction throws std::runtime_error with
// the driver's log when a shader does not compile or link (a programming
// error, not something a player can cause).
class GlProgram {
 public:
  GlProgram(const char* vertexSource, const char* fragmentSource, const std::string& name);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  GLuint id() const { return _id; }
  GLint Uniform(const char* name) const { return glGetUniformLocation(_id, name); }
  void Use() const { glUseProgram(_id); }

 private:
  GLuint _id = 0;
};

}  // namespace app
