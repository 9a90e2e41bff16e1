/*
 * Routes decoded messages to handlers kept by protocol name, in separate tables for requests and
 * responses. Registration is static and works on the tables of the newest dispatcher, while
 * onRecvData first calls the optional processor and then the handlers. Constructing a dispatcher
 * starts with empty tables, so handlers have to be registered after it. The processor factory, by
 * contrast, must be set before construction.
 */
#include "net/socket/NetMsgDispatcher.h"

#include <memory>

#include "engine/core/TracedError.h"
#include "foundation/log/GameLogger.h"

namespace client {
namespace {

struct Tables {
    std::map<std::string, std::vector<NetMsgDispatcher::Handler>> requests;
    std::map<std::string, std::vector<NetMsgDispatcher::Handler>> responses;
};

std::shared_ptr<Tables> s_tables;
NetMsgDispatcher::ProcessorFactory s_factory;

// An error that carries its own trace shows where it was thrown; for others the trace is that of
// the place that caught it.
std::string StackTraceText(const std::exception& e) {
    if (auto* traced = dynamic_cast<const engine::TracedError*>(&e)) return traced->StackTrace();
    return engine::CurrentStackTrace();
}

}  // namespace

NetMsgDispatcher::NetMsgDispatcher() {
    s_tables = std::make_shared<Tables>();
    if (s_factory) processor_ = s_factory();
}

NetMsgDispatcher::~NetMsgDispatcher() = default;

void NetMsgDispatcher::SetProcessorFactory(ProcessorFactory factory) {
    s_factory = std::move(factory);
}

void NetMsgDispatcher::Register(int32_t kind, const std::string& protoName, Handler handler) {
    if (!s_tables || !handler) return;
    // A kind other than Request lands in the response table, here and in the two methods below.
    auto& table = kind == Request ? s_tables->requests : s_tables->responses;
    auto& list = table[protoName];
    // Registering the same handler again replaces it and moves it to the end: A, B followed by A
    // gives the order B, A.
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->SameAs(handler)) {
            list.erase(it);
            break;
        }
    }
    list.push_back(std::move(handler));
}

void NetMsgDispatcher::Unregister(int32_t kind, const std::string& protoName, const Handler& handler) {
    if (!s_tables) return;
    auto& table = kind == Request ? s_tables->requests : s_tables->responses;
    auto it = table.find(protoName);
    if (it == table.end()) return;
    for (auto& h : it->second)
        if (h.SameAs(handler)) h = Handler{};
}

size_t NetMsgDispatcher::HandlerCount(int32_t kind, const std::string& protoName) {
    if (!s_tables) return 0;
    auto& table = kind == Request ? s_tables->requests : s_tables->responses;
    auto it = table.find(protoName);
    if (it == table.end()) return 0;
    size_t n = 0;
    for (auto& h : it->second)
        if (h) ++n;
    return n;
}

void NetMsgDispatcher::CallHandlers(Table& table, const std::string& name, const SpObjectPtr& value) {
    auto it = table.find(name);
    if (it == table.end()) return;
    // Handlers may register or unregister for this same name while they run, which could
    // reallocate the live list under the loop. One added during the loop is first called for the
    // next message.
    std::vector<Handler> copy = it->second;
    for (auto& h : copy) {
        // A handler removed by an earlier one of this message still runs
        // (the copy), as the removal takes effect from the next message.
        if (h) h.fn(name, value);
    }
    auto again = table.find(name);
    if (again == table.end()) return;
    auto& list = again->second;
    // Reached only when no handler threw; after an exception, emptied slots wait for a later
    // message, and the remaining handlers miss this one.
    std::erase_if(list, [](const Handler& h) { return !h; });
}

void NetMsgDispatcher::onRecvData(const SpRpcResult& result) {
    // Held for the calls: a handler may construct a new dispatcher.
    std::shared_ptr<Tables> tables = s_tables;
    // An exception derived from std::exception ends this message only: it is logged here and does
    // not reach the caller. If the processor throws, the registered handlers are not called.
    try {
        // A result without a protocol goes on under the empty name instead of being dropped.
        std::string name = result.Protocol ? result.Protocol->Name : std::string();
        if (result.Op == SpRpcOp::Request) {
            if (processor_) processor_->onServerRequest(name, result.Data, result.Session);
            if (tables) CallHandlers(tables->requests, name, result.Data);
        } else if (result.Op == SpRpcOp::Response) {
            if (processor_) processor_->onServerResponse(name, result.Data, result.Session);
            if (tables) CallHandlers(tables->responses, name, result.Data);
        } else {
            GameLogger::LogError("onRecvData error,result.Op:" + std::to_string(static_cast<int>(result.Op)));
        }
    } catch (const std::exception& e) {
        GameLogger::LogError("exception: " + GameLogger::ExceptionText(e));
        GameLogger::LogError("environment stackTrace: " + StackTraceText(e));
    }
}

}  // namespace client
