#version 300 es
precision highp float;
// A single-atlas text program; text is drawn with the texture program, which
// takes the same vertices.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColour;
layout(location = 3) in vec2 aTexCoord;

uniform mat4 ProjectionMatrix;
uniform mat4 ViewMatrix;

out vec4 vColour;
out vec2 vTexCoord;

void main() {
    vColour = aColour;
    vTexCoord = vec2(aTexCoord.x, 1.0 - aTexCoord.y);
    gl_Position = ProjectionMatrix * ViewMatrix * vec4(aPosition, 1.0);
}
