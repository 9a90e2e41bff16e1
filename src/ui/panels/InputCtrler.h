#pragma once

#include <string>

#include "engine/core/Value.h"

namespace client {

// The device's back key for the whole game, and the commands typed into the
// tester's console. A plain object made by the game carrier.
class InputCtrler {
public:
    InputCtrler() = default;
    ~InputCtrler();
    InputCtrler(const InputCtrler&) = delete;
    InputCtrler& operator=(const InputCtrler&) = delete;

    // Listens to "GM_CMD_SEND".
    void RegistEvent();
    void UnRegistEvent();
    // Per frame: the back key closes the waiting panel and asks to quit.
    void Update();

    // The last console command and the one before it; empty at creation.
    const std::string& lastCommand() const { return lastCmd_; }
    const std::string& previousCommand() const { return prevCmd_; }

private:
    void OnGmCmdSend(const engine::ValueList& args);

    std::string lastCmd_;
    std::string prevCmd_;
    bool registered_ = false;
};

}  // namespace client
