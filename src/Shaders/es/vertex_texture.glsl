#version 300 es
precision highp float;
// Sprites, text and the unlit world: the quad vertex of the renderer.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColour;
layout(location = 2) in vec3 aNormal;
layout(location = 3) in vec2 aTexCoord;

uniform mat4 ProjectionMatrix;
uniform mat4 ViewMatrix;

out vec4 vColour;
out vec2 vTexCoord;

void main() {
    vColour = aColour;
    // Images are uploaded top row first while v grows upwards.
    vTexCoord = vec2(aTexCoord.x, 1.0 - aTexCoord.y);
    gl_Position = ProjectionMatrix * ViewMatrix * vec4(aPosition, 1.0);
}
