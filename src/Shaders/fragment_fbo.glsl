#version 450 core
in vec2 vTexCoord;

uniform sampler2D screenTexture;

out vec4 FragColour;

void main() {
    FragColour = texture(screenTexture, vTexCoord);
}
