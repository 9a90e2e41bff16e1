#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace client {

// Window settings of a desktop build's single-instance guard. It has no
// behaviour here: the headless client opens no window. Template type name
// "PreventMultipleExecution".
class PreventMultipleExecution : public engine::Behaviour {
public:
    std::string m_WindowCaption;
    std::string m_WindowClass = "EngineWndClass";

    static void RegisterType();
};

}  // namespace client
