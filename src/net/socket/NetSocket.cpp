/*
 * Runs one framed TCP connection for several threads: the main thread calls Update, an asio thread
 * reads bytes and splits them into frames, and the heartbeat timer may send. Update delivers one
 * queued state, advances a connection attempt or a resend, then passes received frames through the
 * rpc object to the receive callback. One recursive lock guards the connection, the kept requests
 * and the state queue; on a live connection the receive buffer belongs to the asio thread.
 * Initialize must come before sending. Close leaves the kept requests in place, so Resend can
 * write them on the next connection.
 */
#include "net/socket/NetSocket.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <asio.hpp>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "engine/core/Time.h"
#include "engine/runtime/CompositeFormat.h"
#include "foundation/Error.h"
#include "foundation/log/GameLogger.h"
#include "net/socket/HeartbeatTimer.h"
#include "net/socket/NetTrafficStats.h"
#include "net/socket/NoResendProtoList.h"
#include "net/socket/ProtoEncrypt.h"
#include "net/sproto/SpDebugDump.h"

namespace client {

namespace {
// Atomic because sends happen on the main thread and on the heartbeat timer's thread. Each use
// loads it once into a local, so the null test and the call see the same observer.
std::atomic<ISendObserver*> g_sendObserver{nullptr};
}  // namespace

void NetSocket::SetSendObserver(ISendObserver* observer) {
    g_sendObserver.store(observer);
}

namespace {

// Shared by all sockets of the process and not reset by a reconnect. GetNextSession increments
// before it returns, so the first session handed out is 1.
std::atomic<int32_t> s_session{0};
std::atomic<int32_t> s_recvBytes{0};
std::atomic<int32_t> s_sendBytes{0};
std::mutex s_clockMutex;
std::function<int64_t()> s_clock;

// Used while reporting errors, also inside catch blocks, so a format that does not fit its
// arguments must not throw: the raw format text is logged instead.
std::string Fmt(std::string_view format, const engine::ValueList& args) {
    try {
        return engine::FormatComposite(format, args);
    } catch (const std::exception&) {
        return std::string(format);
    }
}

}  // namespace

// The io context and its completion thread.
struct NetSocket::Io {
    asio::io_context context;
    // Keeps run() from returning while no operation is pending; without it the thread could end
    // before the first Connect gives it work.
    asio::executor_work_guard<asio::io_context::executor_type> work{context.get_executor()};
    std::thread thread;

    Io() {
        thread = std::thread([this] { context.run(); });
    }
    // Stopping the context makes run() return so that the join can finish. Completion handlers
    // take the owning socket's lock_, so this must not be destroyed by a thread holding that lock,
    // nor on the completion thread itself.
    ~Io() {
        work.reset();
        context.stop();
        if (thread.joinable()) thread.join();
    }
};

// One attempt and, when it succeeds, one connection. Completions carry it,
// so a completion for a socket that was closed or replaced is recognised.
struct NetSocket::Connection {
    explicit Connection(asio::io_context& io) : socket(io), resolver(io) {}
    asio::ip::tcp::socket socket;
    asio::ip::tcp::resolver resolver;
    // Guarded by the socket's lock_. Close sets it before closing the descriptor, so a handler
    // that is cancelled or was already waiting for the lock sees it and returns without reporting
    // an error.
    bool closed = false;
};

// Nanoseconds divided by 100 give the ticks: one millisecond is 1,000,000 ns, or 10,000 ticks. A
// replacement source runs with s_clockMutex held, so it must not call NowTicks or
// SetNowTicksSource itself.
int64_t NetSocket::NowTicks() {
    {
        std::lock_guard<std::mutex> lock(s_clockMutex);
        if (s_clock) return s_clock();
    }
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
}

void NetSocket::SetNowTicksSource(std::function<int64_t()> source) {
    std::lock_guard<std::mutex> lock(s_clockMutex);
    s_clock = std::move(source);
}

NetSocket::NetSocket(bool withHeartbeat)
    : io_(std::make_unique<Io>()), buffer_(new uint8_t[kRecvBufferSize]()) {
    if (withHeartbeat) heartbeat_ = std::make_unique<HeartbeatTimer>(*this);
}

// The order matters: Close drops connection_ while its io context still exists, the heartbeat goes
// next because it refers to this socket, and the io thread is joined last, before the members its
// handlers use are destroyed.
NetSocket::~NetSocket() {
    Close();
    heartbeat_.reset();
    io_.reset();
}

// Whatever can fail on bad input works on a local rpc object first. Members change only after the
// checks have passed, so a failed call leaves an earlier setup as it was.
bool NetSocket::Initialize(std::string_view firstSchema, std::string_view secondSchema,
                           std::string_view packageType, RecvDataHandler onRecvdataFunc, bool encrypt) {
    try {
        auto rpc = SpRpc::Create(firstSchema, packageType);
        if (!rpc) throw Error("the schema has no package type " + std::string(packageType));
        rpc->Attach(secondSchema);
        if (!onRecvdataFunc) throw Error("onRecvdataFunc == null");
        // The anti-cheat payload is raw bytes, whatever the schema text says.
        if (SpProtocol* p = rpc->Host().GetProtocolByName("tss_anti_data")) {
            if (p->Request) {
                if (SpField* f = p->Request->GetField("data")) f->SetType(rpc->Host().BytesType());
            }
        }
        Lock lock(lock_);
        rpc_ = std::move(rpc);
        onRecvdataFunc_ = std::move(onRecvdataFunc);
        SetEncrypt(encrypt);
        return true;
    } catch (const std::exception& e) {
        GameLogger::LogError(GameLogger::ExceptionText(e));
        return false;
    }
}

void NetSocket::SetEncrypt(bool on) {
    Lock lock(lock_);
    if (on) {
        // Switching on what is already on keeps the existing cipher object, and with it any
        // session key it has made.
        if (!encrypt_) encrypt_ = std::make_unique<ProtoEncrypt>();
    } else {
        encrypt_.reset();
    }
}

bool NetSocket::IsEncrypt() const {
    Lock lock(lock_);
    return encrypt_ != nullptr;
}

void NetSocket::AddStateListener(INetStateListener* listener) {
    Lock lock(lock_);
    listeners_.push_back(listener);
}

void NetSocket::RemoveStateListener(INetStateListener* listener) {
    Lock lock(lock_);
    // Removes every entry of the listener. AddStateListener does not check for duplicates, so one
    // added twice is called twice per state until this runs.
    std::erase(listeners_, listener);
}

int32_t NetSocket::GetNextSession() {
    return ++s_session;
}
int32_t NetSocket::CurrentSession() {
    return s_session;
}
int32_t NetSocket::TotalRecvBytes() {
    return s_recvBytes;
}
int32_t NetSocket::TotalSendBytes() {
    return s_sendBytes;
}

NetState NetSocket::State() const {
    Lock lock(lock_);
    return state_;
}

int NetSocket::PendingCount() const {
    Lock lock(lock_);
    return static_cast<int>(pending_.size());
}

std::vector<PendingRequest> NetSocket::Pending() const {
    Lock lock(lock_);
    return pending_;
}

// Queued states are not touched and still reach the listeners. With no kept request left, a resend
// in progress normally ends as ResendSuccess on the next Update.
void NetSocket::ClearQueues() {
    Lock lock(lock_);
    pending_.clear();
    recvQueue_.Clear();
    batch_.clear();
}

// state_ changes at once, but listeners hear of it later, one event per Update, so State() can be
// ahead of what they were told. Since Close sets state_ to Disconnect, callers that close must
// queue their own state afterwards.
void NetSocket::QueueState(NetState state, engine::Value param) {
    Lock lock(lock_);
    state_ = state;
    stateQueue_.push_back(NetStateEvent{state, std::move(param)});
}

// ---- connecting ----

bool NetSocket::Connect(const std::string& host, int port, bool holdForLogin) {
    Close();
    pumpTimer_ = 0;
    connectTimer_ = 0;
    hold_ = holdForLogin;
    try {
        // Held until the function returns, so a fast completion on the io thread waits and cannot
        // record its result before ConnectStart is queued.
        Lock lock(lock_);
        auto c = std::make_shared<Connection>(io_->context);
        c->socket.open(asio::ip::tcp::v4());
        // Splits milliseconds into seconds and microseconds: 3000 gives 3 s and 0 us, 2500 would
        // give 2 s and 500,000 us.
        timeval tv{kSendTimeoutMs / 1000, (kSendTimeoutMs % 1000) * 1000};
        ::setsockopt(c->socket.native_handle(), SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
        connectResult_ = 0;
        connectError_.clear();
        connection_ = c;
        GameLogger::Log(std::string("BeginConnect Begin ok:") + (connectResult_ == 1 ? "True" : "False"));
        // Both handlers capture c, which keeps the socket and resolver alive until they have run,
        // even if Close has already dropped connection_. They only record the outcome;
        // UpdateConnect acts on it on the main thread.
        c->resolver.async_resolve(
            asio::ip::tcp::v4(), host, std::to_string(port),
            [this, c](const std::error_code& ec, asio::ip::tcp::resolver::results_type results) {
                Lock l(lock_);
                if (c->closed) return;
                if (ec || results.empty()) {
                    connectError_ = ec ? ec.message() : std::string("no address");
                    connectResult_ = 2;
                    return;
                }
                // The first address; one operation on the socket, so that
                // nothing but our own handlers touches it off the lock.
                c->socket.async_connect(results.begin()->endpoint(), [this, c](const std::error_code& ec2) {
                    Lock l2(lock_);
                    if (c->closed) return;
                    if (ec2) {
                        connectError_ = ec2.message();
                        connectResult_ = 2;
                    } else {
                        connectResult_ = 1;
                    }
                });
            });
        GameLogger::Log("connect: " + host + " port: " + std::to_string(port) +
                        " handle: " + std::to_string(c->socket.native_handle()) +
                        " ok:" + (connectResult_ == 1 ? "True" : "False"));
        QueueState(NetState::ConnectStart);
        // Still false here: connected_ becomes true only in Arm, which a later Update reaches.
        return connected_;
    } catch (const std::exception& e) {
        Close();
        connected_ = false;
        GameLogger::LogError(std::string("Connect Exception:") + e.what());
        QueueState(NetState::ConnectFail);
        return false;
    }
}

// Waits at most timeoutMs with the lock held, so the timeout has to stay short. A socket that
// polls as writable but also reports an error or hang-up does not count as ready.
bool NetSocket::PollWritable(int timeoutMs) {
    Lock lock(lock_);
    if (!connection_) return false;
    pollfd p{connection_->socket.native_handle(), POLLOUT, 0};
    int r = ::poll(&p, 1, timeoutMs);
    return r > 0 && (p.revents & POLLOUT) && !(p.revents & (POLLERR | POLLHUP));
}

void NetSocket::FailAttempt() {
    Close();
    GameLogger::Log("connect failed");
    QueueState(NetState::ConnectFail);
}

// Called once per Update while the state is ConnectStart. An attempt that is neither failed nor
// writable yet is simply looked at again next frame, until more than 10 seconds have added up.
void NetSocket::UpdateConnect(float dt) {
    connectTimer_ += dt;
    if (connectTimer_ > kConnectTimeout) {
        GameLogger::LogWarning("connect timeout");
        FailAttempt();
        return;
    }
    if (connectResult_ == 2) {
        // A refused or unresolvable attempt fails now rather than after the
        // whole time-out.
        std::string why;
        {
            // connectResult_ is atomic, but the message is a plain string written on the io
            // thread, so copying it needs the lock.
            Lock lock(lock_);
            why = connectError_;
        }
        GameLogger::LogWarning("connect error: " + why);
        FailAttempt();
        return;
    }
    if (connectResult_ == 1 && PollWritable(1)) {
        try {
            Arm();
        } catch (const std::exception& e) {
            GameLogger::LogError(std::string("beginReceive error,") + e.what());
            FailAttempt();
        }
    }
}

// Turns a completed attempt into a live connection. If it throws, for example because the key
// frame cannot be written, UpdateConnect closes the socket and reports ConnectFail; the posted
// handler then finds the connection closed and starts no read.
void NetSocket::Arm() {
    Lock lock(lock_);
    // The session key is made first so that the first frame the server
    // sends can already be deciphered.
    engine::Bytes keyFrame;
    if (encrypt_) keyFrame = encrypt_->Init();
    auto c = connection_;
    if (!c) throw Error("no socket");
    connected_ = true;
    // Frames that came in on the previous connection and were not pumped yet must not be
    // dispatched as if they belonged to this one.
    recvQueue_.Clear();
    // The buffer belongs to the completion thread: it is reset there.
    asio::post(io_->context, [this, c] {
        Lock l(lock_);
        if (c->closed) return;
        held_ = 0;
        parseOffset_ = 0;
        std::memset(buffer_.get(), 0, kRecvBufferSize);
        StartReceive(c);
    });
    if (!keyFrame.empty()) WriteAll(keyFrame);
    // Set before the heartbeat starts, so that the time since the last traffic counts from this
    // connection and not from the one before.
    lastRecvTicks_ = NowTicks();
    lastSendTicks_ = NowTicks();
    if (heartbeat_) heartbeat_->Start();
    QueueState(NetState::ConnectSuccess);
}

// ---- receiving ----

void NetSocket::StartReceive(const std::shared_ptr<Connection>& c) {
    if (held_ >= kRecvBufferSize) {
        // Cannot happen with the size check of ParseFrames; kept so that a
        // full buffer can never stall the connection without a word.
        throw Error("receive buffer full");
    }
    // Reads behind the bytes still held from an incomplete frame. The next read is started only
    // from the completion of this one, so a single read is pending at a time and the buffer needs
    // no lock.
    c->socket.async_read_some(
        asio::buffer(buffer_.get() + held_, static_cast<size_t>(kRecvBufferSize - held_)),
        [this, c](const std::error_code& ec, size_t n) { OnReceive(c, ec, n); });
}

void NetSocket::ReceiveFailed(const std::shared_ptr<Connection>& c, const std::string& message) {
    Lock lock(lock_);
    // A read aborted by our own Close ends here quietly; only a failure of the live connection
    // closes it and queues Error.
    if (c->closed) return;
    Close();
    std::string text = "NetSocket.recvCallback, exp: " + message;
    GameLogger::LogError(text);
    QueueState(NetState::Error, text);
}

// Example without a cipher: 12 bytes held, starting 00 05. Length 5 makes a 7-byte frame, which is
// queued, and offset becomes 7. If the next header says 00 08, that frame needs 10 bytes and only
// 5 are there, so the loop stops, the 5 bytes move to the front and held becomes 5. A lone first
// length byte waits in the same way.
int NetSocket::SplitFrames(uint8_t* buffer, int& held, const ProtoEncrypt* cipher, NetRecvQueue& queue) {
    int offset = 0;
    int frames = 0;
    while (held - offset >= 2) {
        int length = (buffer[offset] << 8) | buffer[offset + 1];
        // The largest body accepted is 9214 bytes, as 9214 + 2 fills the buffer exactly. This also
        // means that a full buffer always holds at least one complete frame, so StartReceive finds
        // room again after parsing.
        if (length + 2 > kRecvBufferSize) {
            // Such a frame can never be completed in the buffer: the
            // connection cannot go on.
            std::string text = Fmt("out of size!!!!!recv data size:{0}", {length});
            GameLogger::LogError(text);
            throw Error(text);
        }
        if (cipher && length % 8 != 0) GameLogger::LogError(Fmt("Error size % 8 != 0 size={0}", {length}));
        if (held - offset < length + 2) break;
        std::unique_ptr<SpStream> body;
        if (cipher) {
            body = cipher->DecryptAsSpStream(buffer, offset + 2, length);
        } else {
            // A zero length is a valid, empty frame; the stream is still created with a size of at
            // least 1.
            body = std::make_unique<SpStream>(length > 0 ? length : 1);
            body->Write(buffer + offset + 2, length);
        }
        body->SetPosition(0);
        queue.Add(std::move(body));
        ++frames;
        offset += length + 2;
    }
    if (offset > 0) {
        std::memmove(buffer, buffer + offset, static_cast<size_t>(held - offset));
        held -= offset;
    }
    return frames;
}

void NetSocket::ParseFrames() {
    ProtoEncrypt* cipher = nullptr;
    {
        Lock lock(lock_);
        cipher = encrypt_.get();
    }
    parseOffset_ = 0;
    SplitFrames(buffer_.get(), held_, cipher, recvQueue_);
}

void NetSocket::Received(size_t n) {
    s_recvBytes += static_cast<int32_t>(n);
    held_ += static_cast<int>(n);
    ParseFrames();
}

size_t NetSocket::TakeReceived(std::span<const uint8_t> bytes, bool fresh) {
    if (fresh) held_ = 0;
    // Takes only what fits: with 100 bytes held, at most 9116 are copied. The caller has to pass
    // the rest again, starting from the returned count.
    size_t n = std::min(bytes.size(), static_cast<size_t>(kRecvBufferSize - held_));
    std::memcpy(buffer_.get() + held_, bytes.data(), n);
    Received(n);
    return n;
}

void NetSocket::OnReceive(const std::shared_ptr<Connection>& c, std::error_code ec, size_t n) {
    try {
        {
            Lock lock(lock_);
            if (c->closed) return;
            // End of file is let through here because it arrives with n == 0 and is reported below
            // as Disconnect rather than Error.
            if (ec && ec != asio::error::eof) throw std::system_error(ec);
            if (n > 0) lastRecvTicks_ = NowTicks();
        }
        if (n == 0) {
            // An orderly close by the server: reported now instead of at
            // the next failed write or the heartbeat's time-out.
            Lock lock(lock_);
            if (c->closed) return;
            Close();
            GameLogger::LogWarning("NetSocket.recvCallback: the server closed the connection");
            QueueState(NetState::Disconnect);
            return;
        }
        // Parsing runs without the lock, so the main thread may close the connection meanwhile.
        // That is why closed is tested again under the lock before the next read starts.
        Received(n);
        Lock lock(lock_);
        if (c->closed) return;
        StartReceive(c);
    } catch (const std::system_error& e) {
        ReceiveFailed(c, e.code().message());
    } catch (const std::exception& e) {
        ReceiveFailed(c, e.what());
    }
}

// ---- sending ----

std::span<const uint8_t> NetSocket::BuildFrame(const std::string& protoName, const SpObject* value,
                                               int32_t session) {
    if (!rpc_) throw Error("NetSocket is not initialised");
    sendStream_.Reset();
    // Two placeholder bytes keep room for the length, which is known only after packing. They are
    // filled in below: a body of 300 bytes gives 01 2C.
    sendStream_.WriteByte(0);
    sendStream_.WriteByte(0);
    rpc_->PackRequestTo(protoName, value, session, sendStream_);
    int body = sendStream_.Length() - 2;
    // 65535 is the largest value the two length bytes can carry; a longer body would be announced
    // with a truncated length.
    if (body > kMaxOutgoingBody) throw Error("package too long for a frame: " + std::to_string(body));
    uint8_t* head = sendStream_.Buffer() + sendStream_.Offset();
    head[0] = static_cast<uint8_t>(body >> 8);
    head[1] = static_cast<uint8_t>(body & 0xFF);
    if (encrypt_) return encrypt_->EncryptFrame(sendStream_);
    return {head, static_cast<size_t>(sendStream_.Length())};
}

// Returns only when all bytes are written and throws otherwise. A failure can leave part of a
// frame on the wire, after which the server could not find the next frame's start, so the callers
// close the connection.
void NetSocket::WriteAll(std::span<const uint8_t> bytes) {
    if (!connection_) throw Error("no socket");
    int fd = connection_->socket.native_handle();
    // One deadline covers the whole buffer; partial writes do not extend it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kSendTimeoutMs);
    size_t done = 0;
    while (done < bytes.size()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE, which by
        // default ends the process. MSG_DONTWAIT leaves the waiting to the poll below, where the
        // deadline applies.
        ssize_t r = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (r > 0) {
            done += static_cast<size_t>(r);
            continue;
        }
        if (r < 0 && errno == EINTR) continue;
        if (r < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) throw Error("send timed out");
            pollfd p{fd, POLLOUT, 0};
            ::poll(&p, 1, static_cast<int>(left.count()));
            continue;
        }
        throw std::system_error(errno, std::generic_category());
    }
}

// Write failures do not leave this method: it closes the connection and queues Error. Callers can
// tell by connection_ having become null.
void NetSocket::WriteFrame(const std::string& protoName, int32_t session, std::span<const uint8_t> frame) {
    if (frame.empty()) return;
    s_sendBytes += static_cast<int32_t>(frame.size());
    if (!connection_) return;
    lastSendTicks_ = NowTicks();
    try {
        WriteAll(frame);
        NetTrafficStats::SendData(protoName, static_cast<int>(frame.size()));
    } catch (const std::exception& e) {
        Close();
        GameLogger::LogWarning(
            Fmt("send error, protoName:{0}, session:{1}, exp:{2} ", {protoName, session, e.what()}));
        QueueState(NetState::Error);
    }
}

int32_t NetSocket::Send(const std::string& protoName, const SpObjectPtr& value, bool* kept) {
    Lock lock(lock_);
    return SendLocked(protoName, value, kept);
}

void NetSocket::SendFromTimer(const std::string& protoName, const SpObjectPtr& value,
                              const std::atomic<bool>& cancelled) {
    Lock lock(lock_, std::defer_lock);
    // Close stops the heartbeat while holding lock_. A timer thread blocked on that lock could not
    // notice the stop, so it retries every millisecond and looks at the flag in between.
    while (!lock.try_lock()) {
        if (cancelled) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The flag may have been set between the last test and getting the lock.
    if (cancelled) return;
    SendLocked(protoName, value);
}

int32_t NetSocket::SendLocked(const std::string& protoName, const SpObjectPtr& value, bool* kept) {
    int32_t session = GetNextSession();
    bool keep = !NoResendProtoList::Contains(protoName);
    if (kept) *kept = keep;
    // Stored before any attempt to write, so the request survives a held, failed or missing
    // connection. The clone keeps later changes to the caller's object out of a resend.
    if (keep) pending_.push_back(PendingRequest{session, protoName, value ? value->Clone() : nullptr});
    // While the hold is on, only these two requests are written. Others still get a session, and
    // those kept in pending_ go out with Resend, which does not look at hold_.
    if (protoName != "login_openid2" && protoName != "get_freeflow_info" && hold_) return session;
    try {
        bool wasOpen = connection_ != nullptr;
        WriteFrame(protoName, session, BuildFrame(protoName, value.get(), session));
        // A request on the no-resend list can still be answered if it was written. WriteFrame
        // drops connection_ on failure, so a connection open both before and after means the write
        // went through.
        if (kept && wasOpen && connection_) *kept = true;
        if (ISendObserver* o = g_sendObserver.load()) o->OnSendData(session, protoName);
    } catch (const std::exception& e) {
        GameLogger::LogWarning(Fmt("Send error, protoName:{0}, exp:{1} ", {protoName, e.what()}));
        SpDebugDump::LogDump(value.get());
    }
    return session;
}

void NetSocket::SetResponseTakenHook(std::function<void(int32_t session)> hook) {
    Lock lock(lock_);
    responseTakenHook_ = std::move(hook);
}

void NetSocket::SetRenumberHook(std::function<void(int32_t, int32_t)> hook) {
    Lock lock(lock_);
    renumberHook_ = std::move(hook);
}

// The caller brings the encoded body and its session. Unlike Send, this does not add the request
// to pending_, so Resend will not repeat it, and the login hold does not delay it.
void NetSocket::SendEncoded(const std::string& protoName, const uint8_t* bytes, int length, int32_t session,
                            int32_t tag) {
    Lock lock(lock_);
    try {
        if (!rpc_) throw Error("NetSocket is not initialised");
        if (!bytes || length < 0) throw Error("no bytes");
        if (length > kMaxOutgoingBody) throw Error("package too long for a frame: " + std::to_string(length));
        rpc_->RememberSession(session, nullptr, tag);
        sendStream_.Reset();
        sendStream_.WriteByte(static_cast<uint8_t>(length >> 8));
        sendStream_.WriteByte(static_cast<uint8_t>(length & 0xFF));
        sendStream_.Write(bytes, length);
        std::span<const uint8_t> frame =
            encrypt_ ? encrypt_->EncryptFrame(sendStream_)
                     : std::span<const uint8_t>(sendStream_.Buffer() + sendStream_.Offset(),
                                                static_cast<size_t>(sendStream_.Length()));
        WriteFrame(protoName, session, frame);
        if (ISendObserver* o = g_sendObserver.load()) o->OnSendData(session, protoName);
    } catch (const std::exception& e) {
        GameLogger::LogWarning(Fmt("Send error, protoName:{0}, exp:{1} ", {protoName, e.what()}));
    }
}

void NetSocket::Resend(bool renumber) {
    Lock lock(lock_);
    // Before a connection has made its session key nothing can be framed:
    // every kept request stays as it is for the resend after the connect.
    if (encrypt_ && !encrypt_->HasKey()) {
        GameLogger::LogYellow("resend: no session key yet; " + std::to_string(pending_.size()) +
                              " kept request(s) wait for the resend after the connect");
        return;
    }
    resendTimer_ = 0;
    QueueState(NetState::ResendStart);
    // Writes in the original order. With sessions 5, 8 and 9 kept and 12 the last one handed out,
    // renumbering gives 13, 14 and 15. The loop walks pending_ itself, so the hook and the
    // observer must not add or remove kept requests.
    for (auto& entry : pending_) {
        SpDebugDump::LogDump(entry.value.get());
        int32_t old = entry.session;
        // A renumbered request takes a session never handed out before, so
        // no two live requests share one.
        if (renumber) {
            entry.session = GetNextSession();
            // Runs with lock_ held and before the frame is written, so the new number is known
            // before an answer can arrive.
            if (renumberHook_) renumberHook_(old, entry.session);
        }
        GameLogger::LogYellow("resend: " + entry.protoName + ", " + std::to_string(entry.session));
        WriteFrame(entry.protoName, entry.session,
                   BuildFrame(entry.protoName, entry.value.get(), entry.session));
        // The scripts' bridge learns the session its response will carry.
        if (ISendObserver* o = g_sendObserver.load()) o->OnResendData(old, entry.session, entry.protoName);
    }
}

// ---- closing ----

void NetSocket::Close() {
    // Cleared before waiting for the lock, so IsConnected() turns false at once, and again below
    // in case another thread set it meanwhile. Received frames not yet pumped stay queued and are
    // still delivered.
    connected_ = false;
    Lock lock(lock_);
    state_ = NetState::Disconnect;
    if (heartbeat_) heartbeat_->Stop();
    if (auto c = connection_) {
        c->closed = true;
        std::error_code ec;
        c->resolver.cancel();
        if (c->socket.is_open()) c->socket.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
        // A shutdown error, such as on a socket that never connected, is dropped here; only a
        // failing close is logged.
        ec.clear();
        c->socket.close(ec);
        if (ec) GameLogger::LogError("NetSocket.close, exp: " + ec.message());
        GameLogger::Log("close socket.");
    }
    connected_ = false;
    connectTimer_ = 0;
    connection_.reset();
}

void NetSocket::Disconnect() {
    Lock lock(lock_);
    Close();
    GameLogger::Log("disconnect.");
    QueueState(NetState::Disconnect);
}

// ---- the frame tick ----

void NetSocket::DeliverState() {
    Lock lock(lock_);
    if (stateQueue_.empty()) return;
    NetStateEvent ev = stateQueue_.front();
    // The copy lets a callback add or remove listeners without disturbing the loop; the change
    // counts from the next state on. The lock is recursive, so callbacks may call back into the
    // socket.
    std::vector<INetStateListener*> listeners = listeners_;
    for (auto* l : listeners) {
        try {
            l->OnNetStateChanged(ev.state, ev.param);
        } catch (const std::exception& e) {
            GameLogger::LogError("OnNetStateChanged failed: " + GameLogger::ExceptionText(e));
        }
    }
    // Callbacks queue new states at the back, so the front is still the event just delivered.
    if (!stateQueue_.empty()) stateQueue_.erase(stateQueue_.begin());
}

void NetSocket::Pump(float dt) {
    pumpTimer_ += dt;
    // The small tolerance absorbs float rounding: three frames of 0.02 s may add up to slightly
    // less than 0.06 and should still pump on the third.
    if (pumpTimer_ < kPumpInterval - 1e-6f) return;
    pumpTimer_ = 0;
    recvQueue_.MoveTo(batch_);
    for (auto& frame : batch_) {
        if (!frame) continue;
        try {
            std::optional<SpRpcResult> r = rpc_ ? rpc_->Dispatch(*frame) : std::nullopt;
            if (!r || !r->Protocol) continue;
            if (r->Op == SpRpcOp::Response) {
                Lock lock(lock_);
                // The kept request is removed before the callback runs, so the callback already
                // sees the lower pending count. An answer carrying a number replaced by a
                // renumbering matches nothing here.
                auto it = std::find_if(pending_.begin(), pending_.end(),
                                       [&](const PendingRequest& p) { return p.session == r->Session; });
                if (it != pending_.end()) pending_.erase(it);
            }
            if (!r->LuaHandled && onRecvdataFunc_) {
                onRecvdataFunc_(*r);
            } else if (r->LuaHandled && r->Op == SpRpcOp::Response && responseTakenHook_) {
                responseTakenHook_(r->Session);
            }
            NetTrafficStats::RecvData(*r, frame->Length());
        } catch (const std::exception& e) {
            GameLogger::LogError("NetSocket: a received frame does not decode: " +
                                 GameLogger::ExceptionText(e));
        }
    }
    batch_.clear();
}

void NetSocket::Update() {
    DeliverState();
    float dt = engine::Time::deltaTime();
    NetState state = State();
    if (state == NetState::ConnectStart) {
        UpdateConnect(dt);
        // No frames are pumped during an attempt; Pump resumes once the state has moved on.
        return;
    }
    if (state == NetState::ResendStart) {
        resendTimer_ += dt;
        if (resendTimer_ >= kResendTimeout) {
            Close();
            GameLogger::Log("resend failed");
            QueueState(NetState::ResendFail);
        } else if (PendingCount() == 0) {
            // The hold ends only when every kept request has been answered or cleared; from then
            // on Send writes directly. Pump keeps running during the resend because the answers it
            // handles are what empties pending_.
            hold_ = false;
            QueueState(NetState::ResendSuccess);
        }
    }
    Pump(dt);
}

}  // namespace client
