/*
 * Passes a camera's image through a grey material when the shared flag is on. Init has to find the
 * shader before a component starts, because Start disables the component without one. The flag is
 * static, so a change reaches all the cameras carrying the effect at their next image.
 */
#include "effects/GrayCamera.h"

#include "engine/assets/ComponentFields.h"
#include "engine/core/Application.h"
#include "foundation/config/GData.h"
#include "foundation/config/GlobalCfg.h"
#include "foundation/log/GameLogger.h"

namespace client {

bool GrayCamera::s_gray = false;
std::shared_ptr<engine::Shader> GrayCamera::s_grayShader;

void GrayCamera::Init() {
    s_grayShader = engine::Shader::Find(kShaderName);
    if (!s_grayShader) {
        GameLogger::LogError("null == s_grayShader");
        return;
    }
    LoadStoredSwitch();
}

void GrayCamera::LoadStoredSwitch() {
    s_gray = GData::GetStr(kPrefKey, "0") == "1";
}

// Without the row, both the stored preference and the flag keep their values. With it, anything
// but "1" switches grey off.
void GrayCamera::ApplyConfigSwitch() {
    const GlobalCfgItem* row = GlobalCfg::instance().GetRow("gray_cam");
    if (!row) return;
    GData::SetStr(kPrefKey, row->value);
    s_gray = row->value == "1";
}

engine::Material* GrayCamera::material() {
    if (!grayMaterial_) {
        grayMaterial_ = std::make_shared<engine::Material>(s_grayShader);
        grayMaterial_->SetName("GrayCameraEffect");
    }
    return grayMaterial_.get();
}

void GrayCamera::Start() {
    if (!engine::Application::systemFacts().supportsImageEffects || !s_grayShader || !s_grayShader->isSupported)
        SetEnabled(false);
}

// Both branches copy, so the destination is filled even with the effect off.
void GrayCamera::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
    if (s_grayShader && s_gray)
        engine::Graphics::Blit(source, &destination, material());
    else
        engine::Graphics::Blit(source, &destination);
}

// Drops the material; material() builds another on its next use.
void GrayCamera::OnDisable() {
    grayMaterial_.reset();
}

void GrayCamera::RegisterType() {
    engine::ComponentRegistry::Register<GrayCamera>("GrayCamera", [](engine::FieldList<GrayCamera>&) {});
}

}  // namespace client
