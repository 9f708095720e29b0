#include <algorithm>
#include <array>
#include <string>

#include "graphics/Renderer.h"
#include "graphics/ViewCulling.h"

namespace kelvane {
namespace {

struct PointLightNames {
    std::string ambient;
    std::string specular;
    std::string position;
};

// "pointLight[i].member" for every slot of the shader's array, built once
// rather than on every flush.
const std::array<PointLightNames, kMaxPointLights>& PointLightUniformNames() {
    static const auto names = [] {
        std::array<PointLightNames, kMaxPointLights> built;
        for (int i = 0; i < kMaxPointLights; ++i) {
            const std::string prefix = "pointLight[" + std::to_string(i);
            built[i] = {prefix + "].ambient", prefix + "].specular", prefix + "].position"};
        }
        return built;
    }();
    return names;
}

// A point light's radius in world units per unit of its specular value, and
// its smallest radius, as the light shader has them.
constexpr float kPointReachPerSpecular = 4.0f;
constexpr float kMinimumPointReach = 1.0f;

// Whether the light's pool may reach a pixel on screen: beyond its radius a
// light adds exactly nothing, so leaving it out keeps the picture.
bool PoolMayBeSeen(const glm::mat4& viewProjection, const PointLight& light) {
    const float reach = std::max(light.specular * kPointReachPerSpecular, kMinimumPointReach);
    return QuadMayBeSeen(viewProjection,
                         {glm::vec2(light.position), 0.0f, glm::vec2(2.0f * reach)});
}

}  // namespace

void Renderer::SetPointLightUniforms(unsigned program) {
    // The shader's array has a fixed size; lights past it are not sent, so
    // the shader never reads beyond it. Of those, lights whose pools end off
    // screen are not sent either: every fragment pays for every light sent.
    const int count = std::min(static_cast<int>(framePointLights_.size()), kMaxPointLights);
    const std::optional<glm::mat4> culling = CullingViewProjection(view_.projection, view_.view);
    const auto& names = PointLightUniformNames();
    int sent = 0;
    for (int i = 0; i < count; ++i) {
        const PointLight& light = framePointLights_[static_cast<std::size_t>(i)];
        if (culling && !PoolMayBeSeen(*culling, light)) {
            continue;
        }
        device_->SetFloat(program, names[sent].ambient, light.ambient);
        device_->SetFloat(program, names[sent].specular, light.specular);
        device_->SetVec3(program, names[sent].position, light.position);
        ++sent;
    }
    device_->SetFloat(program, "NumberOfLights", static_cast<float>(sent));
}

void Renderer::SetSceneLightUniforms(unsigned program) {
    device_->SetVec3(program, "Cam_Position", view_.cameraPosition);
    device_->SetVec3(program, "Light_Position", sceneLight_.position);
    device_->SetVec3(program, "Light_Colour", sceneLight_.colour);
    device_->SetFloat(program, "Ambient_Coefficient", sceneLight_.ambientCoefficient);
    device_->SetFloat(program, "Material_Diffuse", sceneLight_.materialDiffuse);
    device_->SetFloat(program, "Specular_Shininess", sceneLight_.specularShininess);
}

}  // namespace kelvane
