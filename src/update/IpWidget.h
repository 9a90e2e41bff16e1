#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
class UIInput;
}  // namespace engine

namespace client {

// The testers' server picker on the start-up update screen: the server
// list's environments with their first game server, editable address and
// port fields and the app and resource versions. Out of view unless
// "show_ip.txt" is in the persistent folder, or until a tester puts four
// fingers on the screen and types the access code into the field that
// appears; never in view in the production environment. A row switches the
// environment in force (and stores it as the hand-chosen one); what a
// tester types into the fields replaces the update server while the
// picker is in view.
class IpWidget : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Standalone/ipWidget.prefab";
    static constexpr const char* kMarkerFile = "show_ip.txt";
    static constexpr const char* kAccessCodeSetting = "diagnostics.ipWidgetAccessCode";
    static constexpr int kDepthLevel = 40;
    static constexpr int kRevealTouches = 4;
    static constexpr float kCodeFieldWidth = 200, kCodeFieldHeight = 50, kCodeFieldTop = 100;
    // How far out of view the panel is put.
    static constexpr float kOutOfViewOffset = 100000;

    // The picker, made under parent on the first call (the same one while it
    // lives); none when its template is missing.
    static IpWidget* Create(engine::SceneObject* parent);
    static IpWidget* current();
    // The address and port fields' texts; empty without a picker.
    static std::string GetInputIp();
    static std::string GetInputPort();
    // The fields replace the update server: the picker is in view and a
    // tester typed into one of them since the last fill.
    static bool OverridesUpdateServer();

    engine::Ref<engine::UIInput> ip, port, appVer, resVer;

    bool inView() const { return inView_; }
    bool codeEntry() const { return codeEntry_; }
    const std::string& typedCode() const { return typedCode_; }
    // The environments that have a row, in list order.
    const std::vector<std::int32_t>& rowEnvis() const { return rowEnvis_; }
    // What a row's button does.
    void ChooseEnvi(std::int32_t envi, const std::string& rowIp, const std::string& rowPort);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Build(bool marker);
    void SetInView(bool inView);
    void Fill(const engine::Ref<engine::UIInput>& field, const std::string& text);
    void OnGUI();

    bool inView_ = false;
    bool codeEntry_ = false;
    bool typed_ = false;
    bool filling_ = false;
    std::string typedCode_;
    engine::Vector3 viewPosition_;
    std::vector<std::int32_t> rowEnvis_;
};

}  // namespace client
