#pragma once

#include <functional>
#include <memory>
#include <string>

namespace client {

class UpdateData;

// Puts the packages of one update into effect once they are all on disk
// and checked. A full package is a new app package: two stored values are
// cleared, the platform installs the file and the application quits. A
// resource or extension update is extracted below the persistent data
// folder and the version file saved, then the versions are reloaded when
// asked. Main thread only; one installer per installation.
class Installer : public std::enable_shared_from_this<Installer> {
public:
    // True: the versions were reloaded; false: they were not asked for.
    using Callback = std::function<void(bool reloaded)>;
    // Nothing was installed; the files and the version file are as before.
    using FailureCallback = std::function<void()>;

    static constexpr float kExtractDelay = 0.3f;

    // Starts the installation of the data (kept by reference: it must live
    // until a callback). The installer keeps itself alive until it ends.
    void Install(Callback callback, bool reload, const UpdateData& data, FailureCallback onFailure = {});

private:
    void Extract();
    void Fail(const std::string& why);

    Callback callback_;
    FailureCallback onFailure_;
    bool reload_ = false;
    const UpdateData* data_ = nullptr;
};

}  // namespace client
