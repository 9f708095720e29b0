#include <algorithm>
#include <array>
#include <string>

#include "graphics/Renderer.h"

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

}  // namespace

void Renderer::SetPointLightUniforms(unsigned program) {
    // The shader's array has a fixed size; lights past it are not sent, so
    // the shader never reads beyond it.
    const int count = std::min(static_cast<int>(framePointLights_.size()), kMaxPointLights);
    const auto& names = PointLightUniformNames();
    for (int i = 0; i < count; ++i) {
        const PointLight& light = framePointLights_[static_cast<std::size_t>(i)];
        device_->SetFloat(program, names[i].ambient, light.ambient);
        device_->SetFloat(program, names[i].specular, light.specular);
        device_->SetVec3(program, names[i].position, light.position);
    }
    device_->SetFloat(program, "NumberOfLights", static_cast<float>(count));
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
