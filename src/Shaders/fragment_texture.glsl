#version 450 core
in vec4 vColour;
in vec2 vTexCoord;

uniform sampler2D texture0[32];
// The batch slot of every quad of the draw call. A sampler array may only be
// indexed by a dynamically uniform value, which a uniform is.
uniform int Slot;

out vec4 FragColour;

// All quads share one depth and the first one drawn keeps a pixel, so a
// (nearly) transparent fragment must not write depth or it would hide what
// is drawn after it.
const float kDiscardAlpha = 0.1;

void main() {
    vec4 colour = texture(texture0[Slot], vTexCoord) * vColour;
    if (colour.a < kDiscardAlpha) {
        discard;
    }
    FragColour = colour;
}
