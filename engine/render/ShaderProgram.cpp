/*
 * Compiles a vertex and a fragment shader, links them into a program and owns the resulting
 * handle. A failure at either stage is logged and leaves the handle at 0, which the uniform lookup
 * and the destructor both check before calling GL.
 */
#include "engine/render/ShaderProgram.h"

#include <epoxy/gl.h>

#include <string>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// Returns 0 on failure, a value glCreateShader does not use for a real shader, so the caller can
// test for it.
GLuint Compile(std::string_view name, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char message[1024] = {};
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    Log::Error("[Renderer]: shader '" + std::string(name) + "' (" + (kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
               ") does not compile: " + message);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view name, const char* vertexSource, const char* fragmentSource) {
    const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    // Compiled even when the vertex stage failed, so one run logs the errors of both stages.
    const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (vs != 0 && fs != 0) {
        program = glCreateProgram();
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        glLinkProgram(program);
        GLint ok = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (ok != GL_TRUE) {
            char message[1024] = {};
            glGetProgramInfoLog(program, sizeof message, nullptr, message);
            Log::Error("[Renderer]: shader '" + std::string(name) + "' does not link: " + message);
            glDeleteProgram(program);
            program = 0;
        }
    }
    // Needed on success and failure alike. GL only marks an attached shader for deletion, so a
    // linked program keeps working and the shader goes when the program does.
    if (vs != 0) glDeleteShader(vs);
    if (fs != 0) glDeleteShader(fs);
}

ShaderProgram::~ShaderProgram() {
    if (program != 0) glDeleteProgram(program);
}

int32_t ShaderProgram::Uniform(const char* uniformName) const {
    // GL ignores uniform writes to location -1, so callers can set uniforms that are missing.
    return program != 0 ? glGetUniformLocation(program, uniformName) : -1;
}

}  // namespace Engine
