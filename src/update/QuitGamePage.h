#pragma once

#include "update/UpdatePage.h"

namespace client {

// The end of an update outside the start: its OK quits the application.
class QuitGamePage : public OkButtonPage {
public:
    explicit QuitGamePage(IUpdateScreen& s) : OkButtonPage(s, "quitGame") {}
};

}  // namespace client
