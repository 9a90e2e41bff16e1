#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/socket/BaseNetMsgProcessor.h"
#include "net/sproto/SpRpc.h"

namespace client {

// Routes decoded server messages: first to the message processor, then to
// the handlers registered for the protocol name, separately for server
// requests (pushes) and for responses. Main thread only.
class NetMsgDispatcher {
public:
    enum Kind : int32_t { Request = 0, Response = 1 };

    // A handler: (protocol name, value or null). Two handlers are the same
    // when they have the same owner and the same tag (the method's name).
    struct Handler {
        const void* target = nullptr;
        std::string method;
        std::function<void(const std::string&, const SpObjectPtr&)> fn;
        bool SameAs(const Handler& o) const { return target == o.target && method == o.method; }
        explicit operator bool() const { return static_cast<bool>(fn); }
    };
    using ProcessorFactory = std::function<std::unique_ptr<BaseNetMsgProcessor>()>;

    // Empties both handler tables (process-wide) and makes a new processor.
    NetMsgDispatcher();
    ~NetMsgDispatcher();

    // The RecvDataHandler of the game socket.
    void onRecvData(const SpRpcResult& result);

    // Kind 0: requests; anything else: responses. Re-registering moves the
    // handler to the end. Dropped while no dispatcher has been constructed.
    static void Register(int32_t kind, const std::string& protoName, Handler handler);
    static void Unregister(int32_t kind, const std::string& protoName, const Handler& handler);
    // Count of handlers of a name (tests, diagnostics).
    static size_t HandlerCount(int32_t kind, const std::string& protoName);

    // What every new dispatcher makes its processor with; the rank processor
    // is set by its owner. None: messages go to the handlers only.
    static void SetProcessorFactory(ProcessorFactory factory);
    BaseNetMsgProcessor* processor() const { return processor_.get(); }

private:
    using Table = std::map<std::string, std::vector<Handler>>;
    static void CallHandlers(Table& table, const std::string& name, const SpObjectPtr& value);

    std::unique_ptr<BaseNetMsgProcessor> processor_;
};

}  // namespace client
