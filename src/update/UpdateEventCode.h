#pragma once

#include <cstdint>

namespace client {

// What an update run tells its handler through OnEvent.
enum class UpdateEventCode : std::int32_t {
    NothingToDo = 0,          // no update needed, or the server skips it (error_code 5)
    UpdateInfoReturnErr = 1,  // the reply's error_code, or -1 for a reply the client cannot use
    NoWifi = 2,               // raised by no flow; the screens still have a text for it
    MemoryNotEnough = 3,      // the download folder could not be prepared
    AllFileExist = 4,         // every package is already verified on disk
    DownloadFinish = 5,
    DownloadAttemptIn = 6,
    DownloadQuit = 7,
};

}  // namespace client
