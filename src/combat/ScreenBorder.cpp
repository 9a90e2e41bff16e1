/*
 * Keeps the play field's edges in static fields that start with fixed defaults. They are replaced
 * either by measuring through the main camera or by values handed in, and the set flag stops later
 * measuring until it is reset.
 */
#include "combat/ScreenBorder.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "foundation/util/GlobalObjs.h"

namespace client {

float ScreenBorder::bdMinY = -1.1f;
float ScreenBorder::bdMaxY = 1.1f;
float ScreenBorder::bdMinX = -1.9f;
float ScreenBorder::bdMaxX = 1.9f;
bool ScreenBorder::s_set = false;

void ScreenBorder::InitBorder() {
    if (s_set) return;
    engine::Camera* cam = GlobalObjs::s_mainCam.Get();
    // Without a camera the flag stays false, so a later call can still measure.
    if (!cam) return;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    constexpr float kDepth = 2.0f;
    // Each edge is sampled at the middle of its side: on a 1920 by 1080 screen, the bottom at
    // (960, 0) and the right at (1920, 540).
    bdMinY = cam->ScreenToWorldPoint({w / 2, 0, kDepth}).y;
    bdMaxY = cam->ScreenToWorldPoint({w / 2, h, kDepth}).y;
    bdMinX = cam->ScreenToWorldPoint({0, h / 2, kDepth}).x;
    bdMaxX = cam->ScreenToWorldPoint({w, h / 2, kDepth}).x;
    s_set = true;
}

void ScreenBorder::adjustBorder(const engine::Vector4& v) {
    bdMinY = v.x;
    bdMaxY = v.y;
    bdMinX = v.z;
    bdMaxX = v.w;
    s_set = true;
}

}  // namespace client
