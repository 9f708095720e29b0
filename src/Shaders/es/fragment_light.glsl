#version 300 es
precision highp float;
// The lit world: ambient light, a soft pool from the scene light hanging over
// the camera target with a Blinn-Phong highlight, and pools of light around
// the point lights.
in vec4 vColour;
in vec2 vTexCoord;
in vec3 vWorldPosition;
in vec3 vNormal;

// The batch slot of the draw call is the texture unit this sampler reads:
// OpenGL ES 3.00 indexes a sampler array only by a constant, so each draw
// call samples the one texture its quads share, and the renderer's "Slot"
// value picks the unit.
uniform sampler2D Slot;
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
    vec4 texel = texture(Slot, vTexCoord) * vColour;
    if (texel.a < kDiscardAlpha) {
        discard;
    }
    vec3 light = SceneLighting(normalize(vNormal)) + PointLighting();
    FragColour = vec4(texel.rgb * min(light, vec3(1.5)), texel.a);
}
