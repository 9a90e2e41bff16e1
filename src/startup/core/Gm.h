#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "foundation/log/TapSequence.h"

namespace client {

// The hidden entry to the scripts' GM panel on test servers. It lives on a
// scene object of its own ("Gm") from the first moment of start-up for the
// whole run. A tap sequence (or five fingers at once) shows a code field;
// typing the access code opens the scripts' GM control panel, or, when the
// scripts have none, a log-upload row. In the production environment
// nothing is drawn and no code is accepted.
class Gm : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "Gm";
    // Settings: the access code (no built-in fallback: without it the entry
    // stays closed) and the tap sequence ("UL,UR,LL,LR" x8).
    static constexpr const char* kAccessCodeSetting = "diagnostics.gmAccessCode";
    static constexpr const char* kTapSequenceSetting = "diagnostics.gmTapSequence";
    static constexpr const char* kUploadButton = "upload log";
    static constexpr const char* kGmButton = "GM面板";

    // Creates the "Gm" object with its component; a second call while it
    // exists does nothing.
    static void Init();
    // The live component, or null.
    static Gm* instance();

    bool codeFieldShown() const { return showCodeField_; }
    bool uploadRowShown() const { return showUpload_; }
    bool gmButtonShown() const { return showGmButton_; }
    const std::string& uploadResult() const { return uploadResult_; }
    int tapPosition() const { return taps_.position(); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnGUI();
    void UploadLog();

    TapSequence taps_;
    bool showCodeField_ = false;
    std::string typed_;
    engine::Vector2 centre_;
    bool showUpload_ = false;
    std::string uploadResult_;
    bool showGmButton_ = false;
    std::int32_t gmButtonSpace_ = 100;
};

}  // namespace client
