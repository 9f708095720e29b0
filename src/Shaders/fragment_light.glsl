#version 450 core
// The lit world: ambient light, a soft pool from the scene light hanging over
// the camera target with a Blinn-Phong highlight, and pools of light around
// the point lights.
in vec4 vColour;
in vec2 vTexCoord;
flat in int vSlot;
in vec3 vWorldPosition;
in vec3 vNormal;

uniform sampler2D texture0[32];
uniform vec3 Cam_Position;
uniform vec3 Light_Position;
uniform vec3 Light_Colour;
uniform float Ambient_Coefficient;
uniform float Material_Diffuse;
uniform float Specular_Shininess;
// Sent as a float; only whole numbers up to MAX_POINT_LIGHTS are meaningful.
uniform float NumberOfLights;

struct PointLight {
    vec3 position;
    float ambient;
    float specular;
};

#define MAX_POINT_LIGHTS 64
uniform PointLight pointLight[MAX_POINT_LIGHTS];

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

const float kDiscardAlpha = 0.1;
// World units over which the scene light's pool fades to half.
const float kSceneLightReach = 160.0;
const float kSpecularWeight = 0.25;
// A point light's strength per unit of its ambient value, and its radius in
// world units per unit of its specular value.
const float kPointStrength = 5.0;
const float kPointReachPerSpecular = 4.0;

vec3 SceneLighting(vec3 normal) {
    vec3 toLight = Light_Position - vWorldPosition;
    float planeDistance = length(toLight.xy);
    float pool = 1.0 / (1.0 + pow(planeDistance / kSceneLightReach, 2.0));
    vec3 lightDirection = normalize(toLight);
    vec3 viewDirection = normalize(Cam_Position - vWorldPosition);
    vec3 halfway = normalize(lightDirection + viewDirection);
    float specular = pow(max(dot(normal, halfway), 0.0), Specular_Shininess);
    // The pool fills the gap between the ambient level and full brightness,
    // so art under the light looks as it was painted.
    float diffuse = Material_Diffuse * pool * (1.0 - Ambient_Coefficient);
    return Light_Colour * (Ambient_Coefficient + diffuse + kSpecularWeight * specular * pool);
}

vec3 PointLighting() {
    vec3 total = vec3(0.0);
    int count = clamp(int(NumberOfLights + 0.5), 0, MAX_POINT_LIGHTS);
    for (int i = 0; i < count; ++i) {
        float reach = max(pointLight[i].specular * kPointReachPerSpecular, 1.0);
        float distanceToLight = length(pointLight[i].position.xy - vWorldPosition.xy);
        float falloff = pow(max(1.0 - distanceToLight / reach, 0.0), 2.0);
        total += vec3(pointLight[i].ambient * kPointStrength * falloff);
    }
    return total;
}

void main() {
    vec4 texel = SampleSlot(vSlot, vTexCoord) * vColour;
    if (texel.a < kDiscardAlpha) {
        discard;
    }
    vec3 light = SceneLighting(normalize(vNormal)) + PointLighting();
    FragColour = vec4(texel.rgb * min(light, vec3(1.5)), texel.a);
}
