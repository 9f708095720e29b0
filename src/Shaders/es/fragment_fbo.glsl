#version 300 es
precision highp float;
in vec2 vTexCoord;

uniform sampler2D screenTexture;

out vec4 FragColour;

void main() {
    FragColour = texture(screenTexture, vTexCoord);
}
