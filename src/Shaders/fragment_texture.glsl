#version 450 core
in vec4 vColour;
in vec2 vTexCoord;

// The one texture of the draw call. An array of samplers picked by a uniform
// would cost a software rasteriser a compile of every branch, at the first
// frame, and GLSL ES may not index one at all.
uniform sampler2D texture0;

out vec4 FragColour;

// All quads share one depth and the first one drawn keeps a pixel, so a
// (nearly) transparent fragment must not write depth or it would hide what
// is drawn after it.
const float kDiscardAlpha = 0.1;

void main() {
    vec4 colour = texture(texture0, vTexCoord) * vColour;
    if (colour.a < kDiscardAlpha) {
        discard;
    }
    FragColour = colour;
}
