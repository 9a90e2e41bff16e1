/*
 * Implements stateless helpers for scripts: bit tests on integers, widget callbacks, text
 * measuring, scrolling and opening the social page. Both bit functions send the bit number through
 * Mod before shifting, and the social page link passes through PercentEncode. Missing objects are
 * mostly answered with an early return or a neutral result instead of an exception.
 */
#include "startup/core/CommonTransfer.h"

#include <cctype>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "foundation/config/ArcadeMonsterCfg.h"
#include "foundation/log/GameLogger.h"
#include "rewards/coins/AddScoreShowMgr.h"
#include "sdk/game/AppMisc.h"
#include "sdk/game/PlatformSdkMgr.h"

namespace client {

namespace {
// Gives a remainder from 0 to n - 1 for a positive n. C++ keeps the sign of the left operand, and
// a negative shift count is undefined, so bit -1 with n 64 goes from -1 to 63.
std::uint32_t Mod(std::int32_t bit, std::int32_t n) {
    std::int32_t m = bit % n;
    return static_cast<std::uint32_t>(m < 0 ? m + n : m);
}

// RFC 3986 unreserved characters stay, every other byte becomes %XX.
std::string PercentEncode(const std::string& text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    // The byte must be unsigned: a negative char would be invalid for isalnum and would index kHex
    // out of range. A slash, 0x2F, becomes %2F.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}
}  // namespace

// For value 5 (binary 101) and bit 66, the shift is 66 mod 64 = 2, which leaves 1, so the result
// is true.
bool CommonTransfer::CheckBitSiteValue(std::int64_t value, std::int32_t bit) {
    return ((static_cast<std::uint64_t>(value) >> Mod(bit, 64)) & 1u) != 0;
}

// The work is done unsigned so that bit 31 can be shifted and masked like the rest. Value 5 with
// bit 34 off uses mask 1 << 2 = 4 and gives 1; with bit 1 on it gives 7.
std::int32_t CommonTransfer::UpdateBitSiteValue(std::int32_t value, std::int32_t bit, bool on) {
    std::uint32_t mask = 1u << Mod(bit, 32);
    std::uint32_t v = static_cast<std::uint32_t>(value);
    return static_cast<std::int32_t>(on ? (v | mask) : (v & ~mask));
}

std::int32_t CommonTransfer::GetArcadeMonsterTemplateId(std::int32_t monsterId) {
    auto* row = ArcadeMonsterCfg::instance().GetMonsterCfgById(monsterId);
    if (!row) {
        GameLogger::LogGreen("GetMonsterPrefabId monsterid = " + std::to_string(monsterId));
        return 0;
    }
    return row->GetMonsterPrefabId(0);
}

void CommonTransfer::ShowAddScore(const engine::Vector3& worldPos, std::int32_t score, bool isSelf,
                                  std::int32_t number) {
    AddScoreShowMgr::instance().ShowAddScore(worldPos, static_cast<std::int64_t>(score), isSelf, number);
}

bool CommonTransfer::IsEnableTestIPhoneX() {
    engine::SceneObject* root = engine::Scene::Find("UI Root (2D)");
    if (!root) root = engine::Scene::Find("UI Root");
    if (!root) {
        GameLogger::LogError("没有 UI Root (2D) 或 UI Root");
        return false;
    }
    return root->Find("Test IPhoneXCamera(Clone)") != nullptr;
}

void CommonTransfer::AddInputOnChangeEvent(engine::UIInput* input, std::function<void()> callback) {
    // An empty callback is dropped here, whereas SetToggleOnChangeEvent takes one as a request to
    // leave the list empty.
    if (!input || !callback) return;
    input->onChange.push_back(std::move(callback));
}

void CommonTransfer::SetToggleOnChangeEvent(engine::UIToggle* toggle, std::function<void()> callback) {
    if (!toggle) return;
    toggle->onChange.clear();
    if (callback) toggle->onChange.push_back(std::move(callback));
}

engine::Vector2 CommonTransfer::GetLabelSize(const std::string& text, const engine::UILabel* label) {
    // The font is set on the shared text measurer and is not put back afterwards; without a label
    // the measurer keeps the font it had.
    if (label) engine::UIText::SetFont(label->trueTypeFont);
    return engine::UIText::CalculatePrintedSize(text);
}

std::string CommonTransfer::FansGroupAppLink(const std::string& pageUrl) {
    // Encoding keeps the page's own ? and & from being read as parts of the outer link.
    return "fb://facewebmodal/f?href=" + PercentEncode(pageUrl);
}

void CommonTransfer::OpenFansGroupWeb() {
    std::string url = engine::Settings::GetString("script.fansGroupUrl", "");
    if (url.empty()) {
        GameLogger::LogError(
            "CommonTransfer.OpenFansGroupWeb: no page address (setting script.fansGroupUrl)");
        return;
    }
    // The browser route is taken only when the app reports that it did not open the link.
    if (OrbSdk::AppMisc::OpenFaceBookApp(FansGroupAppLink(url))) return;
    PlatformSdkMgr::instance().OpenUrl(url);
}

void CommonTransfer::SetUIScrollViewLast(engine::SceneObject* obj) {
    auto* view = obj ? obj->GetComponent<engine::UIScrollView>() : nullptr;
    if (!view) return;
    // The far end is the bottom right corner: its pivot offset (1, 0) gives
    // the drag amount (1, 1 - 0).
    engine::Vector2 corner = engine::UIWidget::PivotOffset(engine::UIWidget::Pivot::BottomRight);
    view->SetDragAmount(corner.x, 1.0f - corner.y, false);
    view->SetDragAmount(corner.x, 1.0f - corner.y, true);
}

}  // namespace client
