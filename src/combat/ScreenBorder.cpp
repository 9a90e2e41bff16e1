#include "combat/ScreenBorder.h"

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
    if (!cam) return;
    s_set = true;
    // The camera gives no world conversions yet; the play field keeps its
    // default edges until it does.
}

}  // namespace client
