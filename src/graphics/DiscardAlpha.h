#pragma once

namespace kelvane {

// The sprite shaders (fragment_texture.glsl, fragment_light.glsl) discard a
// fragment whose alpha is under this; what is drawn on the CPU side leaves
// out what they would discard.
inline constexpr float kDiscardAlpha = 0.1f;

}  // namespace kelvane
