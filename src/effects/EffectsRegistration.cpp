/*
 * Gathers the registrations of effects and audio into two lists, one for components that templates
 * name and one for classes that scripts use. Neither list holds any logic: the work is done by the
 * RegisterType methods and the Lua binding functions called from here. The lists are independent,
 * so a class needed on both sides, such as PolygonDrawer, has an entry in each.
 */
#include "effects/EffectsRegistration.h"

#include "effects/LoopMove.h"
#include "effects/particles/MotionEffects.h"
#include "effects/particles/ParticleRenderAdjustMono.h"
#include "effects/particles/PolygonTriangulator.h"
#include "effects/particles/ParticleTimer.h"
#include "effects/GrayCamera.h"
#include "effects/scene/CameraTextures.h"
#include "effects/scene/RAVOCamera.h"
#include "effects/scene/RavoCtrlLight.h"
#include "effects/scene/RavoFlow.h"
#include "effects/scene/RavoLight.h"
#include "effects/scene/RavoMirrorReflection.h"
#include "effects/scene/SmallSceneEffects.h"
#include "effects/scene/RavoCoinParticle.h"
#include "effects/scene/RavoEffPool.h"
#include "engine/script/LuaState.h"
#include "foundation/util/ReflectUtil.h"

namespace client {

// Each beside its class, in <Class>Lua.cpp.
void RegisterFpsLua(engine::LuaState& state);
void RegisterZQAudioMgrLua(engine::LuaState& state);
void RegisterParticleManagerLua(engine::LuaState& state);
void RegisterScreenCaptureLua(engine::LuaState& state);
void RegisterShaderCtrlerLua(engine::LuaState& state);
void RegisterRavoCtrlLightLua(engine::LuaState& state);
void RegisterCityBuildingShadeCtrlLua(engine::LuaState& state);
void RegisterShakeCameraLua(engine::LuaState& state);
void RegisterPolygonDrawerLua(engine::LuaState& state);

void RegisterEffectsComponents() {
    // Has to run before the ReflectUtil call at the end of this function: it registers the names
    // of LoopMoveType, while that later call passes only the enum's own name and type index.
    LoopMove::RegisterType();
    ParticleTimer::RegisterType();
    ParticleRenderAdjustMono::RegisterType();
    RavoCtrlLight::RegisterType();
    ravoLight::RegisterType();
    PerspProject::RegisterType();
    RavoMirrorReflection::RegisterType();
    RAVOFLOW::RegisterType();
    RavoCaustic::RegisterType();
    RAVOCamera::RegisterType();
    GrayCamera::RegisterType();
    ScreenTexObj::RegisterType();
    ScreenTexObjB::RegisterType();
    CoolGaussianBlur::RegisterType();
    SetBlurActive::RegisterType();
    CityBuildingShadeCtrl::RegisterType();
    VeryLowSet::RegisterType();
    LRMoveCam::RegisterType();
    lookAtCam::RegisterType();
    RavoAniUv::RegisterType();
    PolygonDrawer::RegisterType();
    SelfRotate::RegisterType();
    AroundObj::RegisterType();
    ArrowLine::RegisterType();
    EffectClip::RegisterType();
    ScaleAndRotate::RegisterType();
    RavoEffPool::RegisterType();
    ravo_AutoDestructPoolObj::RegisterType();
    RavoCoinParticle::RegisterType();
    // Its names come with the component's registration.
    ReflectUtil::RegisterEnumType("LoopMoveType", std::type_index(typeid(LoopMoveType)));
}

// The binders are declared by hand above, not through headers, so a declaration whose name or
// parameters differ from the definition still compiles and fails only at link time. A new binder
// needs both its declaration and its call here. Fps appears in this list alone, because its object
// is built in code by Fps::Init.
void RegisterEffectsScripts(engine::LuaState& state) {
    RegisterFpsLua(state);
    RegisterZQAudioMgrLua(state);
    RegisterParticleManagerLua(state);
    RegisterScreenCaptureLua(state);
    RegisterShaderCtrlerLua(state);
    RegisterRavoCtrlLightLua(state);
    RegisterCityBuildingShadeCtrlLua(state);
    RegisterShakeCameraLua(state);
    RegisterPolygonDrawerLua(state);
}

}  // namespace client
