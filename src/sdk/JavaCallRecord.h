#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace client {

// The calls made on the Java side of the phone. This build has no Java
// side: the calls that would ask the platform to act (install a package,
// open the store or the SDK's update page) are recorded, so that the run
// and its tests can see them.
class JavaCallRecord {
public:
    struct Call {
        std::string className;
        std::string method;
        std::string argument;
        bool operator==(const Call&) const = default;
    };

    static void Add(const std::string& className, const std::string& method, const std::string& argument);
    static std::vector<Call> Calls();
    static void Clear();

private:
    static std::mutex& Mutex();
    static std::vector<Call>& List();
};

}  // namespace client
