#version 300 es
precision highp float;
// The editor's debug lines. The colour is a constant attribute set per draw.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aColour;

uniform mat4 ProjectionMatrix;
uniform mat4 ViewMatrix;
uniform mat4 ModelMatrix;

out vec3 vColour;

void main() {
    vColour = aColour;
    gl_Position = ProjectionMatrix * ViewMatrix * ModelMatrix * vec4(aPosition, 1.0);
}
