#version 300 es
precision highp float;
// The lit world: the quad vertex of the renderer, with the world position and
// normal passed on for lighting.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColour;
layout(location = 2) in vec3 aNormal;
layout(location = 3) in vec2 aTexCoord;

uniform mat4 ProjectionMatrix;
uniform mat4 ViewMatrix;

out vec4 vColour;
out vec2 vTexCoord;
out vec3 vWorldPosition;
out vec3 vNormal;

void main() {
    vColour = aColour;
    vTexCoord = vec2(aTexCoord.x, 1.0 - aTexCoord.y);
    vWorldPosition = aPosition;
    vNormal = aNormal;
    gl_Position = ProjectionMatrix * ViewMatrix * vec4(aPosition, 1.0);
}
