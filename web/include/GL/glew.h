#pragma once
// The engine's GL calls on WebGL 2. A browser hands out its functions
// directly, so there is nothing to load; the few desktop calls that OpenGL ES
// 3.0 lacks are spelled with the calls it has, to the same effect on the
// state the renderer relies on.
#include <GL/gl.h>
#include <GLES3/gl3.h>

#define GLEW_OK 0
inline GLboolean glewExperimental = GL_FALSE;

inline GLenum glewInit() {
    return GLEW_OK;
}

inline const GLubyte* glewGetErrorString(GLenum) {
    return reinterpret_cast<const GLubyte*>("no error");
}

// Every polygon is filled anyway; WebGL has no such call to link to.
#define glPolygonMode(face, mode) ((void)0)

inline void glBindTextureUnit(GLuint unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

// Every draw makes its program current first, so setting a uniform through
// the current program leaves nothing behind that a later draw could see.
inline void glProgramUniform1i(GLuint program, GLint location, GLint value) {
    glUseProgram(program);
    glUniform1i(location, value);
}

inline void glProgramUniform1f(GLuint program, GLint location, GLfloat value) {
    glUseProgram(program);
    glUniform1f(location, value);
}

inline void glProgramUniform3f(GLuint program, GLint location, GLfloat x, GLfloat y, GLfloat z) {
    glUseProgram(program);
    glUniform3f(location, x, y, z);
}

inline void glProgramUniformMatrix4fv(GLuint program, GLint location, GLsizei count,
                                      GLboolean transpose, const GLfloat* values) {
    glUseProgram(program);
    glUniformMatrix4fv(location, count, transpose, values);
}
