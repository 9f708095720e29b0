#version 300 es
precision highp float;
in vec4 vColour;
in vec2 vTexCoord;

// The batch slot of the draw call is the texture unit this sampler reads:
// OpenGL ES 3.00 indexes a sampler array only by a constant, so each draw
// call samples the one texture its quads share, and the renderer's "Slot"
// value picks the unit.
uniform sampler2D Slot;

out vec4 FragColour;

// All quads share one depth and the first one drawn keeps a pixel, so a
// (nearly) transparent fragment must not write depth or it would hide what
// is drawn after it.
const float kDiscardAlpha = 0.1;

void main() {
    vec4 colour = texture(Slot, vTexCoord) * vColour;
    if (colour.a < kDiscardAlpha) {
        discard;
    }
    FragColour = colour;
}
