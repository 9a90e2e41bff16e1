/*
 * Points cameras at textures and publishes those textures to all shaders under global names.
 * ScreenTexObj and ScreenTexObjB share MakeTexture for a screen-shaped colour target, and the
 * first also copies another camera's pose each frame. CoolGaussianBlur sets up the shadow target
 * and its shader globals in Start, while a pair of keywords follows its enabled state.
 * SetBlurActive switches that component off and on to have the keywords set again.
 */
#include "effects/scene/CameraTextures.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderFields.h"
#include "engine/render/Shader.h"
#include "foundation/util/GlobalObjs.h"

namespace client {

std::shared_ptr<engine::RenderTexture> ScreenTexObj::tt;
std::shared_ptr<engine::RenderTexture> ScreenTexObjB::tt;

namespace {
// A temporary camera texture: the width given, the screen's aspect.
std::shared_ptr<engine::RenderTexture> MakeTexture(engine::Camera& cam, int width, const std::string& name) {
    // Worked in double and rounded: a width of 1024 on a 1920 by 1080 screen gives a height of
    // 576. The max keeps a screen width of zero from dividing.
    const double h =
        static_cast<double>(width) * engine::Screen::height() / std::max(1, engine::Screen::width());
    auto t = engine::RenderTexture::GetTemporary(width, static_cast<int>(std::lround(h)), 16);
    t->name = name;
    t->wrapMode = engine::TextureWrapMode::Clamp;
    cam.targetTexture = t;
    engine::Shader::SetGlobalTexture(name, t);
    return t;
}
}  // namespace

void ScreenTexObj::Start() {
    // Set here whatever it held before, which is why RegisterType does not list it as a field.
    texWidth = 1024;
    // A camera assigned in the scene data wins; the global main camera is the fallback.
    if (!main) main = GlobalObjs::s_mainCam;
    if (engine::Camera* cam = c.Get()) tt = MakeTexture(*cam, texWidth, texname);
}

void ScreenTexObj::Update() {
    engine::Camera* m = main.Get();
    engine::Camera* cam = c.Get();
    // The pose is copied in world space, so the two cameras may have different parents.
    if (m && cam)
        cam->transform().SetPositionAndRotation(m->transform().position(), m->transform().rotation());
}

void ScreenTexObj::OnDestroy() {
    if (tt) tt->Destroy();
    tt = nullptr;
}

void ScreenTexObjB::Start() {
    if (engine::Camera* cam = c.Get()) tt = MakeTexture(*cam, tsize, texname);
}

void ScreenTexObjB::OnDestroy() {
    // The global name is pointed at black first, so shaders do not go on sampling the texture
    // destroyed below.
    engine::Shader::SetGlobalTexture(texname, engine::Texture2D::blackTexture());
    if (tt) tt->Destroy();
    tt = nullptr;
}

void CoolGaussianBlur::Start() {
    if (screenMat)
        screenMat->SetVector("_Resolution",
                             engine::Vector4(static_cast<float>(size), static_cast<float>(size), 0, 0));
    engine::Camera* cam = c.Get();
    // Objects are drawn with the subshader whose RenderType tag matches their own; those without a
    // match are not drawn.
    if (cam)
        cam->SetReplacementShader(
            engine::Shader::Find(smallkey ? "ravo/ravo_shadow_small" : "ravo/ravo_shadow"), "RenderType");
    // Twice as wide as high: a size of 1024 gives 2048 by 1024.
    tt = std::make_shared<engine::RenderTexture>(2 * size, size, 16);
    tt->name = "shad";
    tt->wrapMode = engine::TextureWrapMode::Clamp;
    if (cam) cam->targetTexture = tt;
    engine::Shader::SetGlobalFloat("dis", shadowdis);
    engine::Shader::SetGlobalTexture("shad", tt);
    engine::Shader::SetGlobalTexture("shadowmask", shadowmask);
}

void CoolGaussianBlur::OnEnable() {
    // The two keywords are kept opposite: OnEnable and OnDisable each set one and clear the other,
    // so shader variants see one state.
    engine::Shader::EnableKeyword(sh_on);
    engine::Shader::DisableKeyword(sh_off);
}

void CoolGaussianBlur::OnDisable() {
    engine::Shader::EnableKeyword(sh_off);
    engine::Shader::DisableKeyword(sh_on);
}

void CoolGaussianBlur::OnDestroy() {
    if (!tt) return;
    tt->Release();
    // The camera lets go of the texture before it is destroyed, so it is not left with a dead
    // target.
    if (engine::Camera* cam = c.Get()) cam->targetTexture = nullptr;
    tt->Destroy();
    tt = nullptr;
}

void SetBlurActive::Awake() {
    if (CoolGaussianBlur* b = CGB.Get()) {
        // Passing through false makes the second call a real change even if the component was
        // already enabled.
        b->SetEnabled(false);
        b->SetEnabled(true);
    }
}

void ScreenTexObj::RegisterType() {
    engine::ComponentRegistry::Register<ScreenTexObj>("ScreenTexObj", [](engine::FieldList<ScreenTexObj>& f) {
        f.Field("c", &ScreenTexObj::c)
            .Field("texname", &ScreenTexObj::texname)
            .Field("main", &ScreenTexObj::main);
    });
}

void ScreenTexObjB::RegisterType() {
    engine::ComponentRegistry::Register<ScreenTexObjB>("ScreenTexObjB",
                                                       [](engine::FieldList<ScreenTexObjB>& f) {
                                                           f.Field("c", &ScreenTexObjB::c)
                                                               .Field("texname", &ScreenTexObjB::texname)
                                                               .Field("tsize", &ScreenTexObjB::tsize);
                                                       });
}

void CoolGaussianBlur::RegisterType() {
    engine::ComponentRegistry::Register<CoolGaussianBlur>(
        "CoolGaussianBlur", [](engine::FieldList<CoolGaussianBlur>& f) {
            // The render texture is not a field, since Start creates it from size.
            f.Field("screenMat", &CoolGaussianBlur::screenMat)
                .Field("shadowmask", &CoolGaussianBlur::shadowmask)
                .Field("size", &CoolGaussianBlur::size)
                .Field("c", &CoolGaussianBlur::c)
                .Field("smallkey", &CoolGaussianBlur::smallkey)
                .Field("shadowdis", &CoolGaussianBlur::shadowdis)
                .Field("sh_on", &CoolGaussianBlur::sh_on)
                .Field("sh_off", &CoolGaussianBlur::sh_off);
        });
}

void SetBlurActive::RegisterType() {
    engine::ComponentRegistry::Register<SetBlurActive>(
        "SetBlurActive", [](engine::FieldList<SetBlurActive>& f) { f.Field("CGB", &SetBlurActive::CGB); });
}

}  // namespace client
