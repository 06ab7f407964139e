/*
 * Builds a GL program from two shader sources and owns it until destruction. Each failure path
 * deletes the GL objects made so far before throwing, because the destructor doesn't run for an
 * object whose constructor threw. A current GL context is needed from construction to destruction.
 */
#include "app/GlProgram.h"

#include <stdexcept>
#include <vector>

namespace app {
namespace {

GLuint Compile(GLenum type, const char* source, const std::string& name) {
  GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // The driver may report a log length of 0; one zeroed byte still leaves a valid empty string to
  // append.
  std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  glDeleteShader(shader);
  throw std::runtime_error("the " + name + (type == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                           " shader does not compile: " + log.data());
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource, const std::string& name) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, name);
  GLuint fragment = 0;
  try {
    fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, name);
  } catch (...) {
    glDeleteShader(vertex);
    throw;
  }
  _id = glCreateProgram();
  glAttachShader(_id, vertex);
  glAttachShader(_id, fragment);
  glLinkProgram(_id);
  // An attached shader is only marked for deletion here; GL frees it once the program that holds
  // it is deleted.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(_id, GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return;
  GLint length = 0;
  glGetProgramiv(_id, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
  glGetProgramInfoLog(_id, length, nullptr, log.data());
  glDeleteProgram(_id);
  throw std::runtime_error("the " + name + " shaders do not link: " + std::string(log.data()));
}

GlProgram::~GlProgram() {
  if (_id) glDeleteProgram(_id);
}

}  // namespace app
