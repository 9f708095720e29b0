#version 450 core
in vec4 vColour;
in vec2 vTexCoord;
flat in int vSlot;

uniform sampler2D texture0[32];

out vec4 FragColour;

// A sampler array may only be indexed by a constant or a dynamically uniform
// value, which a per-vertex slot is not; one branch per unit keeps every
// index constant.
vec4 SampleSlot(int slot, vec2 uv) {
    switch (slot) {
        case 0: return texture(texture0[0], uv);
        case 1: return texture(texture0[1], uv);
        case 2: return texture(texture0[2], uv);
        case 3: return texture(texture0[3], uv);
        case 4: return texture(texture0[4], uv);
        case 5: return texture(texture0[5], uv);
        case 6: return texture(texture0[6], uv);
        case 7: return texture(texture0[7], uv);
        case 8: return texture(texture0[8], uv);
        case 9: return texture(texture0[9], uv);
        case 10: return texture(texture0[10], uv);
        case 11: return texture(texture0[11], uv);
        case 12: return texture(texture0[12], uv);
        case 13: return texture(texture0[13], uv);
        case 14: return texture(texture0[14], uv);
        case 15: return texture(texture0[15], uv);
        case 16: return texture(texture0[16], uv);
        case 17: return texture(texture0[17], uv);
        case 18: return texture(texture0[18], uv);
        case 19: return texture(texture0[19], uv);
        case 20: return texture(texture0[20], uv);
        case 21: return texture(texture0[21], uv);
        case 22: return texture(texture0[22], uv);
        case 23: return texture(texture0[23], uv);
        case 24: return texture(texture0[24], uv);
        case 25: return texture(texture0[25], uv);
        case 26: return texture(texture0[26], uv);
        case 27: return texture(texture0[27], uv);
        case 28: return texture(texture0[28], uv);
        case 29: return texture(texture0[29], uv);
        case 30: return texture(texture0[30], uv);
        case 31: return texture(texture0[31], uv);
        default: return vec4(1.0);
    }
}

// All quads share one depth and the first one drawn keeps a pixel, so a
// (nearly) transparent fragment must not write depth or it would hide what
// is drawn after it.
const float kDiscardAlpha = 0.1;

void main() {
    vec4 colour = SampleSlot(vSlot, vTexCoord) * vColour;
    if (colour.a < kDiscardAlpha) {
        discard;
    }
    FragColour = colour;
}
