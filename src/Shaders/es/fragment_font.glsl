#version 300 es
precision highp float;
in vec4 vColour;
in vec2 vTexCoord;

uniform sampler2D atlas;

out vec4 FragColour;

void main() {
    vec4 colour = texture(atlas, vTexCoord) * vColour;
    if (colour.a < 0.1) {
        discard;
    }
    FragColour = colour;
}
