/*
 * Runs a loopback TCP game server: one thread accepts connections, one thread per connection reads
 * length-prefixed frames, and a timer thread pushes fish and table messages. A request goes from
 * Serve to Handle, which decodes and records it and then, depending on the Mode in force, answers
 * it through Answer, Frame and Write or misbehaves on purpose. Pushes end in the same Frame and
 * Write. mutex_ guards the lists of connections, requests and keys and the reply texts, rpcMutex_
 * the shared codec, and each connection has its own locks for table, cipher and socket. A login
 * must come before fish are spawned, and classic_sign_up before hits count.
 */
#include "gameserver/GameServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <cstring>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "net/socket/ProtoEncrypt.h"
#include "net/sproto/GameSchemas.h"
#include "net/sproto/SpPacker.h"
#include "net/sproto/SpRpc.h"
#include "net/sproto/SpStream.h"

namespace gameserver {

using client::SpObject;
using client::SpObjectPtr;

// State of one connection, shared by its serving thread, the spawn thread and callers that push.
// It is held by shared_ptr, so a thread working on a copied list keeps it alive after conns_ has
// dropped it.
struct GameServer::Conn {
    // Becomes -1 when Serve closes it. That happens under writeMutex, so Write cannot send to a
    // descriptor number that has since been reused.
    int fd = -1;
    std::mutex writeMutex;
    std::mutex cipherMutex;  // the cipher's work buffer
    client::ProtoEncrypt cipher;
    std::atomic<bool> ready{false};  // key frame read
    std::atomic<bool> closed{false};
    // Chooses how CloseFd ends the socket. It is set before closed, because the serving thread may
    // act on closed at once.
    std::atomic<bool> reset{false};
    // Fish pushes, from the first login answer on (touched by the spawn
    // thread once loggedIn is set).
    std::atomic<bool> loggedIn{false};
    // Written before loggedIn turns true and from then on used by the spawn thread alone, which is
    // why it needs no lock.
    std::chrono::steady_clock::time_point nextSpawn;
    // Number of single fish pushed so far; it also selects the next fish's tag, kind and path.
    int spawned = 0;
    // The king kill: the king's tag, the last of its people before it, and
    // when the kill is due.
    int kingTag = 0;
    int peopleTag = 0;
    std::chrono::steady_clock::time_point kingKillAt;
    std::atomic<bool> kingKilled{false};
    // The table after classic_sign_up: the fish pushed (tag to kind), the
    // player's hits per fish, its gold, and the other player's replay.
    std::mutex tableMutex;
    // Ordered by tag: the spawn loop drops entries from the low end, while the other player's net
    // searches from the high end.
    std::map<int, int> liveFish;
    // An entry, even one holding zero, marks the fish as touched by the player, and the other
    // player's net then passes it by.
    std::map<int, int> hits;
    int64_t gold = 0;
    int kills = 0;
    std::atomic<bool> seated{false};
    // Like nextSpawn, it is written before its flag, here seated, and afterwards belongs to the
    // spawn thread.
    std::chrono::steady_clock::time_point nextSync;
    int syncs = 0;
    int64_t opponentGold = 0;
    std::string openid;
    // Answers to the special deaths' reports, due in order; the -4 reports read.
    std::vector<GameServer::Due> due;
    int holeReports = 0;
};

namespace {

// Reads exactly n bytes, or returns false on stop, close, end of stream or error. Polling in 20 ms
// slices lets the flags be noticed while the peer is quiet. With n equal to 0 it succeeds without
// touching the socket.
bool ReadFull(int fd, uint8_t* out, size_t n, const std::atomic<bool>& stopping,
              const std::atomic<bool>& closed) {
    size_t done = 0;
    while (done < n) {
        pollfd p{fd, POLLIN, 0};
        int r = ::poll(&p, 1, 20);
        // Tested before the poll result, so a stop wins even when data is waiting.
        if (stopping || closed) return false;
        if (r <= 0) continue;
        ssize_t got = ::recv(fd, out + done, n - done, 0);
        // Zero means that the peer has ended its side; a partly read frame is given up as well.
        if (got <= 0) return false;
        done += static_cast<size_t>(got);
    }
    return true;
}

void CloseFd(int fd, bool reset) {
    if (fd < 0) return;
    if (reset) {
        // Lingering for zero seconds makes close drop unsent data and send a reset, where the
        // other branch ends the stream in the normal way.
        linger l{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &l, sizeof l);
    } else {
        ::shutdown(fd, SHUT_RDWR);
    }
    ::close(fd);
}

// Returns a listening socket, or -1 on failure with *chosen left as it was. Port 0 lets the system
// pick a port.
int Listen(uint16_t port, int backlog, uint16_t* chosen) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    // Bound to loopback only, so other machines cannot connect.
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, backlog) != 0) {
        ::close(fd);
        return -1;
    }
    // The address is read back because with port 0 the real number is known only after the bind.
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    *chosen = ntohs(a.sin_port);
    return fd;
}

}  // namespace

GameServer::GameServer(engine::RsaKeyPair key, bool encrypt) : key_(std::move(key)), encrypt_(encrypt) {
    // The server reads what the client sends and sends what the client reads.
    rpc_ = client::SpRpc::Create(client::GameSchemas::ClientToServer(), client::GameSchemas::kPackageType);
    rpc_->Attach(client::GameSchemas::ServerToClient());
}

// The threads work on this object's members, and destroying a std::thread that is still joinable
// ends the program, so they are joined first.
GameServer::~GameServer() {
    Stop();
}

void GameServer::SetLog(std::function<void(const std::string&)> log) {
    std::lock_guard<std::mutex> lock(mutex_);
    log_ = std::move(log);
}

// The callback is copied and then called without mutex_, so it may itself call methods that take
// that lock. Callers must not hold mutex_ here, as it is not recursive.
void GameServer::Log(const std::string& text) {
    std::function<void(const std::string&)> log;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        log = log_;
    }
    if (log) log(text);
}

// Binds to port 0, notes the number and closes the socket again. The port is not reserved after
// the return, and 0 means that listening failed.
uint16_t GameServer::FreePort() {
    uint16_t port = 0;
    int fd = Listen(0, 1, &port);
    if (fd >= 0) ::close(fd);
    return port;
}

namespace {

// Parses without exceptions and then throws std::invalid_argument for broken text as well as for
// valid JSON that is no object, such as a list.
nlohmann::json ReplyFields(const std::string& json) {
    nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object()) throw std::invalid_argument("reply fields must be a JSON object");
    return j;
}

// Converts recursively. Booleans, integers, strings, arrays and objects keep their kind; whatever
// is left, such as null or 1.5, ends as a plain SpObject::New().
SpObjectPtr ToSp(const nlohmann::json& v) {
    if (v.is_boolean()) return SpObject::New(v.get<bool>());
    if (v.is_number_integer()) return SpObject::New(v.get<int64_t>());
    if (v.is_string()) return SpObject::New(v.get<std::string>());
    if (v.is_array()) {
        auto a = SpObject::NewArray(static_cast<int>(v.size()));
        for (const auto& e : v) a->Append(ToSp(e));
        return a;
    }
    if (v.is_object()) {
        auto t = SpObject::Table({});
        for (auto it = v.begin(); it != v.end(); ++it) t->Insert(it.key(), ToSp(it.value()));
        return t;
    }
    return SpObject::New();
}

// True when a is an older four-part version than b (or is no version at all).
bool OlderVersion(const std::string& a, const std::string& b) {
    // Gives the four numbers, or an empty list when the text is not exactly four numbers. In
    // "1.2.x.0" strtoll stops at the x, "1.2.3" has too few parts, and "1.2.3." ends in an empty
    // part.
    auto parts = [](const std::string& v) {
        std::vector<long long> out;
        size_t at = 0;
        while (true) {
            size_t dot = v.find('.', at);
            std::string p = v.substr(at, dot == std::string::npos ? std::string::npos : dot - at);
            char* end = nullptr;
            long long n = std::strtoll(p.c_str(), &end, 10);
            if (p.empty() || *end) return std::vector<long long>{};
            out.push_back(n);
            if (dot == std::string::npos) break;
            at = dot + 1;
        }
        return out.size() == 4 ? out : std::vector<long long>{};
    };
    auto pa = parts(a), pb = parts(b);
    // Tested first, so nothing counts as older than an unreadable version, not even another
    // unreadable one.
    if (pb.empty()) return false;
    if (pa.empty()) return true;
    return pa < pb;
}

}  // namespace

// ReplyFields is called only for its exception: bad text is refused here, before it replaces the
// stored one, and not later in the middle of a request.
void GameServer::SetUpdateInfo(const std::string& json) {
    ReplyFields(json);
    std::lock_guard<std::mutex> lock(mutex_);
    updateInfo_ = json;
}

// Checked like the update info; Answer sends it for request_popup_notice.
void GameServer::SetNotice(const std::string& json) {
    ReplyFields(json);
    std::lock_guard<std::mutex> lock(mutex_);
    notice_ = json;
}

// Answer sends it for get_ext_info and get_update_ext_info, and fills in ext_id where the text has
// none.
void GameServer::SetExtInfo(const std::string& json) {
    ReplyFields(json);
    std::lock_guard<std::mutex> lock(mutex_);
    extInfo_ = json;
}

// Ends an earlier run first, so it may be called again. The socket must be listening before the
// threads start, because AcceptLoop polls it. On false no thread is running.
bool GameServer::Start(uint16_t port) {
    Stop();
    stopping_ = false;
    listenFd_ = Listen(port, 16, &port_);
    if (listenFd_ < 0) return false;
    acceptThread_ = std::thread([this] { AcceptLoop(); });
    spawnThread_ = std::thread([this] { SpawnLoop(); });
    Log("listening on 127.0.0.1:" + std::to_string(port_));
    return true;
}

// Listens but starts no thread, so that a client's connect hangs and can run into its timeout.
bool GameServer::StartWithoutAccepting(uint16_t port) {
    Stop();
    stopping_ = false;
    listenFd_ = Listen(port, 0, &port_);
    if (listenFd_ < 0) return false;
    // Fill the accept queue so that later handshakes are not answered.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port_);
    for (int i = 0; i < 3; ++i) {
        // Nonblocking, because connect would otherwise wait once the queue is full. The sockets
        // stay open in fillers_ until Stop, since closing them could make room again.
        int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        fillers_.push_back(fd);
    }
    // Gives the system time to work through these handshakes before the caller starts its own
    // connect.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return true;
}

// Ends the threads in the order in which they depend on each other: the accept thread first, since
// it adds to conns_ and threads_, then the spawn thread, and the serving threads last. A second
// call finds nothing left to do.
void GameServer::Stop() {
    stopping_ = true;
    if (listenFd_ >= 0) {
        ::shutdown(listenFd_, SHUT_RDWR);
    }
    if (acceptThread_.joinable()) acceptThread_.join();
    if (spawnThread_.joinable()) spawnThread_.join();
    if (listenFd_ >= 0) ::close(listenFd_);
    listenFd_ = -1;
    for (int fd : fillers_) ::close(fd);
    fillers_.clear();
    // The threads are moved out and joined without the lock, because Serve takes mutex_ on its way
    // out and would otherwise wait for this method for ever.
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto& c : conns_) c->closed = true;
        threads.swap(threads_);
    }
    for (auto& t : threads)
        if (t.joinable()) t.join();
    std::lock_guard<std::mutex> lock(mutex_);
    conns_.clear();
}

// The 50 ms poll limit bounds how long Stop waits for this thread if nobody connects.
void GameServer::AcceptLoop() {
    while (!stopping_) {
        pollfd p{listenFd_, POLLIN, 0};
        int r = ::poll(&p, 1, 50);
        if (stopping_) break;
        if (r <= 0) continue;
        int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd < 0) continue;
        // Small writes go out without being gathered, which also keeps the pieces of SplitWrites
        // apart.
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        auto c = std::make_shared<Conn>();
        c->fd = fd;
        ++accepted_;
        Log("accepted a connection");
        // The connection and its thread are added under one lock, and the thread holds its own
        // shared_ptr to the connection.
        std::lock_guard<std::mutex> lock(mutex_);
        conns_.push_back(c);
        threads_.emplace_back([this, c] { Serve(c); });
        changed_.notify_all();
    }
}

// Lives as long as the connection: reads the key frame if encryption is on, then handles one frame
// after another. Every exit passes through done, which closes the socket and wakes the waiters.
void GameServer::Serve(std::shared_ptr<Conn> c) {
    uint8_t head[2];
    if (encrypt_) {
        if (!ReadFull(c->fd, head, 2, stopping_, c->closed)) goto done;
        {
            // The length is big-endian: the bytes 0x00 0x80 announce 128 bytes of RSA-encrypted
            // key.
            size_t k = (static_cast<size_t>(head[0]) << 8) | head[1];
            engine::Bytes cipherText(k);
            if (!ReadFull(c->fd, cipherText.data(), k, stopping_, c->closed)) goto done;
            try {
                engine::Bytes key = key_.DecryptPkcs1(cipherText);
                // Any other size ends the connection here, before the cipher gets to see the key.
                if (key.size() != 8) throw std::runtime_error("the session key is not 8 bytes");
                c->cipher.SetSessionKey(key);
                std::lock_guard<std::mutex> lock(mutex_);
                sessionKeys_.push_back(key);
            } catch (const std::exception& e) {
                Log(std::string("bad key frame: ") + e.what());
                goto done;
            }
        }
    }
    // Set only after the key is in the cipher, because from now on other threads may push here and
    // Frame encrypts with that key.
    c->ready = true;
    {
        // The lock is taken just for the notice: without it, a waiter that has tested its
        // condition but is not yet asleep could miss the wake-up.
        std::lock_guard<std::mutex> lock(mutex_);
        changed_.notify_all();
    }
    while (!stopping_ && !c->closed) {
        if (!ReadFull(c->fd, head, 2, stopping_, c->closed)) break;
        size_t n = (static_cast<size_t>(head[0]) << 8) | head[1];
        engine::Bytes body(n);
        if (!ReadFull(c->fd, body.data(), n, stopping_, c->closed)) break;
        try {
            if (encrypt_) {
                // The plain text replaces the body, so Handle sees the same form with and without
                // encryption.
                auto plain = c->cipher.DecryptAsSpStream(body.data(), 0, static_cast<int>(n));
                body.assign(plain->Buffer(), plain->Buffer() + plain->Length());
            }
            Handle(*c, body);
        } catch (const std::exception& e) {
            // The frame was read in full before it failed, so the next length starts at the right
            // byte and the connection can go on.
            Log(std::string("bad frame: ") + e.what());
        }
    }
done:
    c->closed = true;
    {
        // Waits for a write in progress, so the socket is not closed in the middle of it.
        std::lock_guard<std::mutex> w(c->writeMutex);
        CloseFd(c->fd, c->reset);
        c->fd = -1;
    }
    Log("connection ended");
    std::lock_guard<std::mutex> lock(mutex_);
    changed_.notify_all();
}

// Builds the reply for one request. Names are tried from top to bottom and null is returned when
// none fits; Handle then packs a response with no value.
SpObjectPtr GameServer::Answer(const Request& r, Mode mode) {
    // Comes before the openid test, so in this mode a login without an openid gets the configured
    // error too.
    if (r.name == "login_openid2" && mode == Mode::LoginError)
        return SpObject::Table({"errorCode", kLoginErrorCode, "errorMsg", kLoginErrorText});
    if (r.name == "login_openid2" && SpObject::GetString(r.value, "openid").empty())
        return SpObject::Table({"errorCode", kEmptyOpenIdCode, "errorMsg", "the login has no openid"});
    if (r.name == "login_openid2") {
        std::string openid = SpObject::GetString(r.value, "openid");
        return SpObject::Table({"errorCode", 0, "accountInfo",
                                SpObject::Table({"uid", "10001", "nickname", "player", "openid", openid}),
                                "errorMsg", ""});
    }
    if (r.name == "get_freeflow_info" || r.name == "heartbeat_pause" || r.name == "heartbeat_resume")
        return SpObject::Table({"error_code", 0});
    if (r.name == "select_classic_mode") return SpObject::Table({"error_code", 0, "num_classic", 3});
    if (r.name == "upload_msg") return SpObject::Table({"error_code", uploadErrorCode_.load()});
    if (r.name == "get_avatar_info") return AvatarInfo();
    if (r.name == "get_gold_rank" || r.name == "get_city_star_rank") {
        if (mode == Mode::RankError) return SpObject::Table({"error_code", kRankErrorCode});
        if (r.name == "get_city_star_rank") return SpObject::Table({"error_code", 0});
        // Holds ranks 1 to kRankAnswerRows; the partial lists pushed by Handle go on from there.
        auto rows = SpObject::NewArray(kRankAnswerRows);
        for (int32_t rank = 1; rank <= kRankAnswerRows; ++rank) rows->Append(RankRow(rank));
        return SpObject::Table({"error_code", 0, "data", rows, "rank_page",
                                SpObject::GetInt(r.value, "rank_page"), "is_final_page", true});
    }
    // A null result means that the name is not a payment request, and the tests below go on.
    if (SpObjectPtr paid = pay_->Answer(r.name, r.value)) return paid;
    if (r.name == "gm")
        return SpObject::Table({"ok", true, "msg", "done: " + SpObject::GetString(r.value, "cmd")});
    if (r.name == "get_ext_info" || r.name == "get_update_ext_info") {
        std::string text;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            text = extInfo_;
        }
        nlohmann::json fields = ReplyFields(text);
        // Echoes the id asked for, or -1 if the request has none. An ext_id in the stored text
        // wins, so a caller can also answer with a different id.
        if (!fields.contains("ext_id")) fields["ext_id"] = SpObject::GetLong(r.value, "ext_id", -1);
        auto reply = SpObject::Table({});
        for (auto it = fields.begin(); it != fields.end(); ++it) reply->Insert(it.key(), ToSp(it.value()));
        return reply;
    }
    if (r.name == "get_update_info" || r.name == "request_popup_notice") {
        std::string text;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            text = r.name == "get_update_info" ? updateInfo_ : notice_;
        }
        nlohmann::json fields = ReplyFields(text);
        if (r.name == "get_update_info") {
            const std::string newest = fields.value("newest_res_version", "");
            fields.erase("newest_res_version");
            if (!newest.empty() && !OlderVersion(SpObject::GetString(r.value, "res_version"), newest))
                fields.erase("attach_msg");
        }
        auto reply = SpObject::Table({});
        for (auto it = fields.begin(); it != fields.end(); ++it) reply->Insert(it.key(), ToSp(it.value()));
        return reply;
    }
    return nullptr;
}

// Takes one decoded frame through decoding, recording, answering and the pushes that follow the
// answer. An exception from here is caught and logged in Serve.
void GameServer::Handle(Conn& c, const engine::Bytes& body) {
    // The mode in force when the request arrived, whatever it is changed
    // to once the request has been seen.
    Mode mode = mode_;
    client::SpStream frame = client::SpStream::FromBytes(body);
    Request r;
    {
        // All connections and all pushes share one rpc_, so each use of it is locked. The lock is
        // not kept for the answer, whose pushes take it again.
        std::lock_guard<std::mutex> lock(rpcMutex_);
        auto result = rpc_->DispatchNative(frame);
        if (!result || !result->Protocol || result->Op != client::SpRpcOp::Request) {
            Log("a frame that is not a request");
            return;
        }
        r.name = result->Protocol->Name;
        r.session = result->Session;
        r.value = result->Data;
        r.at = std::chrono::steady_clock::now();
    }
    Log("request " + r.name + " session " + std::to_string(r.session));
    {
        // Recorded before it is answered or dropped, so a test can wait for requests that never
        // get a reply. It also means that a waiter may wake before the answer has been sent.
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(r);
        changed_.notify_all();
    }
    // Only flags are set; Serve sees closed at its next loop test and does the closing itself.
    if (mode == Mode::CloseOnRequest || mode == Mode::ResetOnRequest) {
        c.reset = mode == Mode::ResetOnRequest;
        c.closed = true;
        return;
    }
    // Fish nets get no response under their session: their outcome is pushed by OnFishNet.
    if (r.name == "fish_net") {
        if (mode != Mode::NeverAnswer && mode != Mode::Silent) OnFishNet(c, r.value);
        return;
    }
    if (r.name == "player_skill_fire_sync" && mode != Mode::Silent) {
        RelaySkillFireSync(c, r.value);
        return;
    }
    // A request with session 0 expects no response, just as the server's own pushes are packed
    // with session 0.
    if (mode == Mode::NeverAnswer || mode == Mode::Silent || r.session == 0) return;
    // In this mode session 7 is answered as 100007, while Answer and the pushes below work as
    // usual.
    int32_t session = mode == Mode::UnknownSession ? r.session + 100000 : r.session;
    SpObjectPtr answer = Answer(r, mode);
    if (r.name == "login_openid2") {
        // Kept for classic_sign_up, which has to name the same openid in the sit-down message.
        std::lock_guard<std::mutex> lock(c.tableMutex);
        c.openid = SpObject::GetString(r.value, "openid");
        // The account the login names (its token stays out of the log).
        Log("login_openid2 openid " + c.openid);
    }
    engine::Bytes package;
    {
        std::lock_guard<std::mutex> lock(rpcMutex_);
        auto packed = rpc_->PackResponse(r.session, answer.get());
        package.assign(packed->Buffer() + packed->Offset(),
                       packed->Buffer() + packed->Offset() + packed->Length());
        if (session != r.session) {
            // The same body under a session the client does not know.
            auto header = SpObject::Table({"session", session});
            client::SpStream enc;
            rpc_->Host().Codec().Encode(rpc_->PackageType(), header.get(), enc);
            auto p = client::SpPacker::Pack(enc);
            package.assign(p->Buffer() + p->Offset(), p->Buffer() + p->Offset() + p->Length());
        }
    }
    // The response is written before the pushes below, so the client gets its answer first.
    Write(c, Frame(c, package));
    if (r.name == "select_classic_mode")
        for (auto& [name, value] : ClassicRoomList()) {
            // ClassicRoomList builds new rows on each call, so changing them here does not reach
            // other connections.
            if (mode == Mode::RoomRefused && name == "classic_list")
                for (const auto& row : SpObject::GetObjectList(value.get(), "classics"))
                    row->Insert("gold_limit", SpObject::NewLong(0));
            PushTo(c, name, value, "push " + name + (mode == Mode::RoomRefused ? " gold_limit 0" : ""));
        }
    if ((r.name == "get_gold_rank" || r.name == "get_city_star_rank") && mode != Mode::RankError) {
        // Both rankings follow the same pattern: a begin message, two parts, and an end message.
        const std::string list = r.name == "get_gold_rank" ? "gold_rank_partial" : "city_star_rank_partial";
        PushTo(c, list + "_begin", nullptr, "push " + list + "_begin");
        // Ranks go on after those in the answer: if that held 3 rows and a part holds 2, the parts
        // carry ranks 4 and 5, then 6 and 7.
        int32_t rank = kRankAnswerRows;
        for (int part = 0; part < 2; ++part) {
            auto rows = SpObject::NewArray(kRankPartRows);
            for (int i = 0; i < kRankPartRows; ++i) {
                ++rank;
                // The first row of the second part goes out without user_info, so the client also
                // meets a row that lacks it.
                rows->Append(RankRow(rank, !(part == 1 && i == 0)));
            }
            PushTo(c, list, SpObject::Table({"data", rows}), "push " + list);
        }
        if (mode != Mode::RankWithoutEnd) PushTo(c, list + "_end", nullptr, "push " + list + "_end");
    }
    // Done once per connection; a repeated sign-up gets its response but no second sit-down.
    if (r.name == "classic_sign_up" && !c.seated) {
        std::string openid;
        {
            std::lock_guard<std::mutex> lock(c.tableMutex);
            openid = c.openid;
        }
        for (const auto& [name, value] : SitDowns(openid))
            PushTo(c, name, value,
                   "push " + name + " uid " + SpObject::GetString(value, "uid") + " chair " +
                       std::to_string(SpObject::GetInt(value, "chair_id")));
        // Must come before seated, because the spawn thread reads nextSync as soon as it sees that
        // flag.
        c.nextSync = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        c.seated = true;
    }
    if (r.name == "login_openid2" && mode != Mode::LoginError && !c.loggedIn &&
        SpObject::GetInt(answer, "errorCode") == 0) {
        // The first fish is due one interval after the login. A negative interval counts as 0
        // here, and the time is stored before loggedIn lets the spawn thread read it.
        c.nextSpawn = std::chrono::steady_clock::now() +
                      std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                          std::chrono::duration<double>(std::max(0.0, spawnEvery_.load())));
        c.loggedIn = true;
        PushTo(c, "spawn_fish_script",
               SpawnFishScript(kStoryId, kStoryTag, false, {{kStorySpecialKind, kStorySpecialTag}}),
               "push spawn_fish_script id " + std::to_string(kStoryId) + " tag " + std::to_string(kStoryTag));
    }
}

// Pushes a message to one connection. A null value stands for a message without fields, such as
// the begin and end markers. The codec lock is released before Write, so a slow socket does not
// hold up packing for others.
void GameServer::PushTo(Conn& c, const std::string& name, const SpObjectPtr& value,
                        const std::string& logLine) {
    engine::Bytes package;
    {
        std::lock_guard<std::mutex> lock(rpcMutex_);
        auto p = rpc_->PackRequest(name, value.get(), 0);
        package.assign(p->Buffer() + p->Offset(), p->Buffer() + p->Offset() + p->Length());
    }
    Write(c, Frame(c, package));
    Log(logLine);
}

// Repeats every four fish: n = 0 to 3 give kinds 1, 2, 3 and 20, and n = 4 starts again at 1. n
// must not be negative.
int GameServer::SpawnKind(int n) {
    static const int kinds[] = {1, 2, 3, 20};
    return kinds[n % 4];
}

// Repeats every seven fish, so n = 3 gives -1 and n = 7 gives 3 again. Against the four kinds of
// SpawnKind, a pair of kind and path recurs only after 28 fish.
int GameServer::SpawnPath(int n) {
    // Open sample paths, and now and then one the client draws itself.
    static const int paths[] = {3, 1, 6, -1, 7, 8, 2};
    return paths[n % 7];
}

// Wakes every 20 ms and, for each logged-in connection, sends queued answers, the other player's
// sync, the king kill and the next fish, each when it is due.
void GameServer::SpawnLoop() {
    while (!stopping_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Read anew in every round, so a changed interval takes effect without a restart.
        const double every = spawnEvery_;
        std::vector<std::shared_ptr<Conn>> conns;
        {
            // The list is copied so that no lock is held while pushing; Log and Serve need mutex_
            // too.
            std::lock_guard<std::mutex> lock(mutex_);
            conns = conns_;
        }
        const auto now = std::chrono::steady_clock::now();
        for (auto& c : conns) {
            if (!c->ready || c->closed || !c->loggedIn) continue;
            PushDue(*c);
            if (c->seated && now >= c->nextSync) {
                // Advances from the planned time, not from now, so the one-second rhythm does not
                // drift.
                c->nextSync += std::chrono::seconds(1);
                PushOpponentSync(*c);
            }
            // An interval of zero or less stops new fish and the king kill, but not the queued
            // answers and syncs above.
            if (every <= 0) continue;
            // A positive kingTag means that a kill is pending; 0 means no king yet, and -1 that it
            // is over.
            if (c->kingTag > 0 && now >= c->kingKillAt) {
                PushTo(
                    *c, "table_fish_net_result",
                    FishNetResult(kKingKillChair, 10, {{kKingKind, c->kingTag, 500}, {kKingPeopleKind, c->peopleTag, 20}}),
                    "push table_fish_net_result king " + std::to_string(c->kingTag) + " people " +
                        std::to_string(c->peopleTag));
                bool bombDue = false;
                {
                    std::lock_guard<std::mutex> lock(c->tableMutex);
                    c->liveFish.erase(c->kingTag);
                    c->liveFish.erase(c->peopleTag);
                    bombDue = CountKill(*c);
                    // CountKill stands to the left of || so that the second kill is counted even
                    // if the first already made the bomb due.
                    bombDue = CountKill(*c) || bombDue;
                }
                // Called after the lock is released, because PushBomb takes tableMutex itself.
                if (bombDue) PushBomb(*c);
                // With -1 neither tag is set again, as the tests below ask for 0, so there is one
                // king kill per connection.
                c->kingTag = c->peopleTag = -1;
                // Ends KingPending, and with it the protection that Spared gives to the king and
                // its people.
                c->kingKilled = true;
            }
            if (now < c->nextSpawn) continue;
            // Ahead of the first single fish, one cluster is sent.
            if (c->spawned == 0)
                PushTo(*c, "spawn_fish_classic",
                       SpawnFishClassic(kClusterTag, kClusterKind, kClusterPath, kClusterQuantity),
                       "push spawn_fish_classic tag " + std::to_string(kClusterTag) + " kind " +
                           std::to_string(kClusterKind) + " path " + std::to_string(kClusterPath) +
                           " quantity " + std::to_string(kClusterQuantity));
            const int n = c->spawned++;
            const int tag = kFirstSpawnTag + kSpawnTagStep * n;
            const int kind = SpawnKind(n), path = SpawnPath(n);
            {
                std::lock_guard<std::mutex> lock(c->tableMutex);
                // Entered before the push: the player may kill the fish right after receiving it,
                // and an entry made later than that erase would stay behind.
                c->liveFish[tag] = kind;
                // Only the newest few can still be on the table.
                while (c->liveFish.size() > 8) c->liveFish.erase(c->liveFish.begin());
            }
            PushTo(*c, "spawn_fish_classic", SpawnFishClassic(tag, kind, path),
                   "push spawn_fish_classic tag " + std::to_string(tag) + " kind " + std::to_string(kind) +
                       " path " + std::to_string(path));
            // Follows the newest of the people until a king is chosen, so the kill names the last
            // one before it.
            if (kind == kKingPeopleKind && c->kingTag == 0) c->peopleTag = tag;
            // A king with no people before it is passed over, and a later one is taken instead.
            // The kill then falls due 500 ms after this round.
            if (kingKill_ && kind == kKingKind && c->kingTag == 0 && c->peopleTag > 0) {
                c->kingTag = tag;
                c->kingKillAt = now + std::chrono::milliseconds(500);
            }
            // Counts from the planned time, so a late round does not shift the schedule. A round
            // sends at most one fish per connection, which caps the rate at one per 20 ms.
            c->nextSpawn += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(every));
        }
    }
}

// ---- The table

std::vector<std::pair<std::string, SpObjectPtr>> GameServer::SitDowns(const std::string& openid) {
    // The first entry repeats the uid of the login answer and the openid the client logged in
    // with, which ties that chair to the local player; the second seats the opponent.
    return {{"classic_player_sit_down",
             SpObject::Table({"uid", "10001", "openid", openid, "chair_id", kMyChair, "nickname", "player",
                              "avatar_id", kTimedAvatar, "factor", 1})},
            {"classic_player_sit_down",
             SpObject::Table({"uid", kOpponentUid, "openid", "opponent", "chair_id", kOpponentChair, "nickname",
                              "opponent", "avatar_id", 1, "factor", 10})}};
}

namespace {
// Makes the one record form used for the player's kills, the king kill and the malformed samples
// alike.
SpObjectPtr VictimRecord(const GameServer::NetVictim& v) {
    return SpObject::Table({"type", v.type, "tag_id", v.tag, "pos",
                            SpObject::Table({"x", v.x, "y", v.y, "z", v.z}), "bonus",
                            SpObject::NewLong(v.bonus), "extra_bonus", SpObject::NewLong(0)});
}
}  // namespace

// True for a fish that must not die yet. The first spawned fish is spared for good. The king and
// its people are spared while their kill is pending, since the spawn loop will name their tags.
bool GameServer::Spared(int tag, int kind, bool kingPending) {
    if (tag == kFirstSpawnTag) return true;
    return kingPending && (kind == kKingKind || kind == 1 || kind == kKingPeopleKind);
}

// One table for both the record and the gold, so that they agree: kind 3 at factor 10 is worth
// 100. Kinds not listed give 10.
int GameServer::SampleBonus(int kind) {
    switch (kind) {
        case 1: return 2;
        case 2: return 5;
        case 3: return 10;
        case 20: return 50;
        case 30: return 30;
        case kBombKind: return 80;
        default: return 10;
    }
}

namespace {

std::string Joined(const std::vector<long long>& values) {
    std::string out;
    for (long long v : values) out += (out.empty() ? "" : ",") + std::to_string(v);
    return out;
}

// A missing node or field, or one that is no array, gives an empty list.
std::vector<long long> IntList(const SpObject* node, const char* field) {
    std::vector<long long> out;
    const SpObject* list = node ? node->Find(field) : nullptr;
    if (list && list->IsArray())
        for (const auto& e : *list->AsList()) out.push_back(e->AsLong());
    return out;
}

}  // namespace

// Gives lines such as "fish_net net_type 1 factor 10 count 2 victims 100,105". The fire_id part is
// added only if the request has ids.
std::string GameServer::FishNetLine(const SpObject* request) {
    std::vector<long long> tags;
    for (const auto& v : SpObject::GetObjectList(request, "victims")) tags.push_back(SpObject::GetLong(v, "tag_id"));
    std::string line = "fish_net net_type " + std::to_string(SpObject::GetInt(request, "net_type")) + " factor " +
                       std::to_string(SpObject::GetInt(request, "factor")) + " count " +
                       std::to_string(SpObject::GetInt(request, "count")) + " victims " + Joined(tags);
    const std::vector<long long> ids = IntList(request, "fire_id");
    if (!ids.empty()) line += " fire_id " + Joined(ids);
    return line;
}

// True from the start, even before a king has appeared, until the king kill has been pushed; false
// if that kill is switched off.
bool GameServer::KingPending(const Conn& c) const {
    return kingKill_ && !c.kingKilled;
}

// Turns a net report into a kill result. An ordinary net adds a hit to each fish and is answered
// at once. A special one takes the fish it names, and its answers go through the due queue.
void GameServer::OnFishNet(Conn& c, const SpObjectPtr& request) {
    Log(FishNetLine(request.get()));
    if (!c.seated) return;
    const bool table = scenario_ == Scenario::Table;
    const int netType = SpObject::GetInt(request, "net_type");
    SpecialNets nets;
    bool specialSet = false;
    {
        // Copied in one step, so one report is handled with one consistent set of settings.
        std::lock_guard<std::mutex> lock(specialMutex_);
        nets = special_;
        specialSet = specialSet_;
    }
    // A special death's own report names the fish its blast took: they die
    // at once, however often they were hit.
    const bool special = (table || specialSet) && (netType == kSpecialNetType || netType == kBlackHoleNetType);
    const int factor = SpObject::GetInt(request, "factor");
    auto victims = SpObject::NewArray(0);
    int64_t gold = 0;
    bool bombDue = false;
    {
        std::lock_guard<std::mutex> lock(c.tableMutex);
        // Guards a special report against naming a fish twice, for instance by its own tag and by
        // its weak point.
        std::set<int> taken;
        for (const auto& v : SpObject::GetObjectList(request, "victims")) {
            // With a step of 5, tag 106 counts as fish 105, while 105 stays as it is.
            const long long tag = SpObject::GetLong(v, "tag_id");
            // Fish tags step by 5: one above a fish's tag is its weak point.
            const int fish = static_cast<int>(tag % kSpawnTagStep == 1 ? tag - 1 : tag);
            const int kind = SpObject::GetInt(v, "type");
            // An ordinary net kills on the hit that brings the count to exactly kHitsToKill; the
            // hits before and after it fall through to continue.
            if (special) {
                // A count that has already reached kHitsToKill means that the fish is dead.
                // Looking it up creates an entry, so a spared fish counts as touched as well.
                if (!taken.insert(fish).second || c.hits[fish] >= kHitsToKill ||
                    Spared(fish, kind, KingPending(c)))
                    continue;
                // Fish beyond the limit are left alive, and a later report may still take them. A
                // limit of 0 means no limit.
                if (netType == kBlackHoleNetType && nets.holeTakes > 0 && victims->Count() >= nets.holeTakes)
                    continue;
            } else if (++c.hits[fish] != kHitsToKill || Spared(fish, kind, KingPending(c))) {
                continue;
            }
            const SpObject* pos = v->Find("pos");
            // The position goes back as a hundredth of the reported one, in whole numbers: 1250
            // becomes 12.
            victims->Append(VictimRecord({kind, fish, SampleBonus(kind), SpObject::GetInt(pos, "x") / 100,
                                          SpObject::GetInt(pos, "y") / 100, SpObject::GetInt(pos, "z") / 100}));
            // Widened to 64 bits before multiplying, so a large factor cannot overflow an int.
            c.gold += static_cast<int64_t>(SampleBonus(kind)) * factor;
            // Taken off the table, so the other player's net cannot catch it too.
            c.liveFish.erase(fish);
            // A fish dies once: later hits and reports of it take nothing.
            c.hits[fish] = std::max(c.hits[fish], kHitsToKill);
            // CountKill comes first for the same reason as in the king kill: each death has to be
            // counted.
            bombDue = CountKill(c) || bombDue;
        }
        // Adds a fish that the client did not report, even if no reported one died. It earns gold
        // but does not count towards the bomb.
        if (special && nets.extraTag != 0) {
            victims->Append(VictimRecord({kExtraKind, nets.extraTag, SampleBonus(kExtraKind)}));
            c.gold += static_cast<int64_t>(SampleBonus(kExtraKind)) * factor;
        }
        // Read under the same lock as the additions, so the message shows the total right after
        // this net.
        gold = c.gold;
    }
    // Outside the table scenario, an ordinary net that kills nothing gets no message; within it,
    // the empty result is pushed.
    if (victims->Count() == 0 && !table && !special) return;
    auto result = SpObject::Table({"net_type", netType, "victims", victims, "chair_id", kMyChair, "factor", factor,
                                   "frozen", SpObject::GetInt(request, "frozen"), "current_gold",
                                   SpObject::NewLong(gold), "combo", 0, "error_code", 0});
    const std::string line = "push table_fish_net_result chair " + std::to_string(kMyChair) + " net_type " +
                             std::to_string(netType) + " victims " + std::to_string(victims->Count()) + " gold " +
                             std::to_string(gold);
    if (!special) {
        PushTo(c, "table_fish_net_result", result, line);
        if (bombDue) PushBomb(c);
        return;
    }
    // Computed once, so all answers to this report fall due together.
    const auto at = std::chrono::steady_clock::now() +
                    std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                        std::chrono::duration<double>(std::max(0.0, nets.delay)));
    {
        std::lock_guard<std::mutex> lock(c.tableMutex);
        // Queues the same result several times: 3 answers repeat the message three times, although
        // the gold was added once. Zero or less still gives one.
        for (int i = 0; i < std::max(1, nets.answers); ++i) c.due.push_back({at, "table_fish_net_result", result, line});
        // The count starts at 1 and has to match exactly, so the score is sent once and a
        // settleAfter of 0 never sends it. It is queued behind the results of the same report.
        if (netType == kBlackHoleNetType && ++c.holeReports == nets.settleAfter) {
            const std::string uid = nets.settleUid.empty() ? "10001" : nets.settleUid;
            c.due.push_back({at, "black_hole_total_score", BlackHoleTotalScore(uid, nets.settleScore),
                             "push black_hole_total_score uid " + uid + " score " +
                                 std::to_string(nets.settleScore)});
        }
    }
    // Without a delay the answers go out here at once; delayed ones are left to the spawn loop.
    PushDue(c);
    if (bombDue) PushBomb(c);
}

// Once called, special nets are also handled outside Scenario::Table.
void GameServer::SetSpecialNets(const SpecialNets& nets) {
    std::lock_guard<std::mutex> lock(specialMutex_);
    special_ = nets;
    specialSet_ = true;
}

// Runs on the serving and the spawn thread alike. Entries leave the queue under the lock, so none
// is sent twice, and are pushed after it, so the lock is not held while writing.
void GameServer::PushDue(Conn& c) {
    std::vector<Due> now;
    {
        std::lock_guard<std::mutex> lock(c.tableMutex);
        const auto t = std::chrono::steady_clock::now();
        // Stops at the first entry that is not yet due, so a long delay also holds back what was
        // queued behind it.
        auto it = c.due.begin();
        while (it != c.due.end() && it->at <= t) ++it;
        now.assign(c.due.begin(), it);
        c.due.erase(c.due.begin(), it);
    }
    for (const Due& d : now) PushTo(c, d.name, d.value, d.line);
}

// The caller must hold tableMutex. Returns true once per connection, on kill number
// kBombAfterKills in the table scenario; the caller then calls PushBomb after unlocking.
bool GameServer::CountKill(Conn& c) {
    if (scenario_ != Scenario::Table || ++c.kills != kBombAfterKills) return false;
    c.liveFish[kBombTag] = kBombKind;
    return true;
}

// The caller must have released tableMutex, which is taken here for the cluster.
void GameServer::PushBomb(Conn& c) {
    PushTo(c, "spawn_fish_classic", SpawnFishClassic(kBombTag, kBombKind, kBombPath),
           "push spawn_fish_classic tag " + std::to_string(kBombTag) + " kind " + std::to_string(kBombKind) +
               " path " + std::to_string(kBombPath) + " bomb");
    // A cluster swims with it, for its blast to take.
    const int tag = kBombTag + kSpawnTagStep;
    {
        std::lock_guard<std::mutex> lock(c.tableMutex);
        // One message spawns the whole cluster, whose fish have tags one step apart, so each gets
        // its own entry: with a step of 5, tag 900 is followed by 905 and 910.
        for (int i = 0; i < kClusterQuantity; ++i) c.liveFish[tag + i * kSpawnTagStep] = kClusterKind;
    }
    PushTo(c, "spawn_fish_classic", SpawnFishClassic(tag, kClusterKind, kBombPath, kClusterQuantity),
           "push spawn_fish_classic tag " + std::to_string(tag) + " kind " + std::to_string(kClusterKind) +
               " path " + std::to_string(kBombPath) + " quantity " + std::to_string(kClusterQuantity));
}

// Sends one second of the other player's doings: two shots, gold, and now and then a caught fish.
// The first call also sends the diamonds.
void GameServer::PushOpponentSync(Conn& c) {
    const int n = c.syncs++;
    if (n == 0)
        PushTo(c, "prob_opp_sync_diamond",
               SpObject::Table({"chair_id", kOpponentChair, "current_diamond", SpObject::NewLong(100),
                                "change_diamond", SpObject::NewLong(0)}),
               "push prob_opp_sync_diamond chair " + std::to_string(kOpponentChair));
    auto fire = [](int rot, int t) {
        return SpObject::Table({"bullet_type", 1, "rot", rot, "factor", 10, "pos",
                                SpObject::Table({"x", 0, "y", 0, "z", 0}), "target", -1, "t", t});
    };
    auto nets = SpObject::NewArray(1);
    bool bombDue = false;
    {
        std::lock_guard<std::mutex> lock(c.tableMutex);
        // Grows by 20 on each sync whether or not a fish was caught: 20, 40, 60.
        c.opponentGold += 20;
        // Every third second the other player's net takes the newest fish the
        // player has not touched.
        if (n % 3 == 2 && n >= 5) {
            // Reached at n = 5, 8, 11 and so on. Walks from the highest tag down to the first fish
            // that may be taken; if there is none, the sync goes out without a net.
            for (auto it = c.liveFish.rbegin(); it != c.liveFish.rend(); ++it) {
                // The bomb fish is the local player's to kill.
                if (c.hits.count(it->first) || Spared(it->first, it->second, KingPending(c)) ||
                    it->first == kBombTag)
                    continue;
                const int tag = it->first, kind = it->second;
                nets->Append(SpObject::Table(
                    {"net_type", 1, "factor", 10, "frozen", 0, "t", 80, "victims",
                     SpObject::Array({SpObject::Table({"type", kind, "tag_id", tag, "pos",
                                                       SpObject::Table({"x", 0, "y", 0, "z", 0}), "bonus",
                                                       SpObject::NewLong(SampleBonus(kind))})})}));
                // Erasing invalidates the iterator, so the tag and kind were copied before, and
                // the loop ends right after.
                c.liveFish.erase(tag);
                bombDue = CountKill(c);
                break;
            }
        }
    }
    auto golds = SpObject::Array({SpObject::Table({"gold", SpObject::NewLong(c.opponentGold), "from", 0, "t", 60})});
    auto message = SpObject::Table({"chair_id", kOpponentChair, "fires", SpObject::Array({fire(10, 0), fire(-10, 50)}),
                                    "golds", golds, "current_gold", SpObject::NewLong(c.opponentGold)});
    // The field is left out altogether when nothing was caught.
    if (nets->Count() > 0) message->Insert("fish_nets", nets);
    PushTo(c, "prob_opp_sync_event", message,
           "push prob_opp_sync_event chair " + std::to_string(kOpponentChair) + " fires 2 nets " +
               std::to_string(nets->Count()));
    if (bombDue) PushBomb(c);
}

// ---- Rooms and avatars

const std::vector<int32_t>& GameServer::RoomCellLimit() {
    static const std::vector<int32_t> limit = {1, 2, 5, 10};
    return limit;
}

// A full row, built anew on each call, so callers may change fields in it.
SpObjectPtr GameServer::ClassicInfo(int32_t cell, const std::string& name) {
    auto limit = SpObject::NewArray(static_cast<int>(RoomCellLimit().size()));
    for (int32_t f : RoomCellLimit()) limit->Append(SpObject::NewInt(f));
    return SpObject::Table({"cell", cell, "name", name, "unlocked", true, "cell_limit", limit,
                            "newhand_factor", 20, "gold_limit", SpObject::NewLong(kRoomGoldLimit),
                            "room_type", 1, "day_s", "08:00:00", "day_e", "23:00:00"});
}

// Sends the rooms in two parts between a start and an end marker. The cells come as 3, 1 and then
// 2, 1, so they are out of order and cell 1 appears in both parts.
std::vector<std::pair<std::string, SpObjectPtr>> GameServer::ClassicRoomList() {
    auto first = SpObject::NewArray(2);
    first->Append(ClassicInfo(3, "room 3"));
    first->Append(ClassicInfo(1, "room 1"));
    auto second = SpObject::NewArray(2);
    second->Append(ClassicInfo(2, "room 2"));
    second->Append(ClassicInfo(1, "room 1 again"));
    return {{"classic_list_start", nullptr},
            {"classic_list", SpObject::Table({"classics", first})},
            {"classic_list", SpObject::Table({"classics", second})},
            {"classic_list_end", nullptr}};
}

// The row has just a cell and a name, for a client that must cope without the other fields.
SpObjectPtr GameServer::ClassicListWithoutOptionalFields(int32_t cell) {
    auto list = SpObject::NewArray(1);
    list->Append(SpObject::Table({"cell", cell, "name", "bare room"}));
    return SpObject::Table({"classics", list});
}

SpObjectPtr GameServer::ClassicListWithHugeGoldLimit(int32_t cell, int64_t goldLimit) {
    auto row = ClassicInfo(cell, "rich room");
    row->Insert("gold_limit", SpObject::NewLong(goldLimit));
    auto list = SpObject::NewArray(1);
    list->Append(row);
    return SpObject::Table({"classics", list});
}

// The selected avatar is the timed one, the same id the player's sit-down message carries.
SpObjectPtr GameServer::AvatarInfo() {
    auto avatars = SpObject::NewArray(2);
    avatars->Append(SpObject::Table({"id", 1, "time_left", 0, "status", 2, "dmode", 0, "dmode_energy", 0}));
    avatars->Append(SpObject::Table(
        {"id", kTimedAvatar, "time_left", kTimedAvatarSeconds, "status", 0, "dmode", 0, "dmode_energy", 0}));
    return SpObject::Table({"avatars", avatars, "avatar_selected", kTimedAvatar});
}

// ---- Rankings

SpObjectPtr GameServer::RankRow(int32_t rank, bool withUserInfo) {
    // The score falls by one per rank, so the rows are strictly ordered: rank 1 has 999999 and
    // rank 2 has 999998.
    auto row = SpObject::Table({"rank", rank, "score", SpObject::NewLong(1000000 - rank)});
    if (withUserInfo)
        row->Insert("user_info",
                    SpObject::Table({"openid", "player" + std::to_string(rank), "pic",
                                     "pic" + std::to_string(rank % 4), "nickname",
                                     "player " + std::to_string(rank), "is_vip", rank % 2, "is_svip", 0,
                                     "noble_level", rank, "gender", "1", "picbg", 2}));
    return row;
}

// ---- Fish messages

SpObjectPtr GameServer::SpawnFishClassic(int32_t tag, int32_t kind, int32_t path, int32_t quantity) {
    // A single entry stands for quantity fish, as the cluster in PushBomb shows.
    return SpObject::Table(
        {"fishs", SpObject::Array({SpObject::Table({"type", kind, "tag_id", tag, "path_id", path, "quantity",
                                                    quantity, "fixed_bonus", 0})})});
}

SpObjectPtr GameServer::FishNetResult(int32_t chair, int32_t factor, const std::vector<NetVictim>& victims) {
    auto list = SpObject::NewArray(static_cast<int>(victims.size()));
    for (const NetVictim& v : victims) list->Append(VictimRecord(v));
    return SpObject::Table({"net_type", 1, "victims", list, "chair_id", chair, "factor", factor, "frozen", 0,
                            "current_gold", 0, "combo", 0, "error_code", 0});
}

// In each pair of specialFish the fish id comes first and the tag second.
SpObjectPtr GameServer::SpawnFishScript(int32_t id, int32_t tag, bool useGameItem,
                                        const std::vector<std::pair<int32_t, int32_t>>& specialFish) {
    auto list = SpObject::NewArray(static_cast<int>(specialFish.size()));
    for (const auto& [fishId, tagId] : specialFish)
        list->Append(SpObject::Table({"fish_id", fishId, "tag_id", tagId}));
    return SpObject::Table({"id", id, "tag", tag, "is_use_game_item", useGameItem, "specialfish", list});
}

SpObjectPtr GameServer::SpawnSmallTroop(int32_t troopId, int32_t tag) {
    return SpObject::Table({"troop_id", troopId, "tag", tag});
}

SpObjectPtr GameServer::BlackHoleTotalScore(const std::string& uid, int64_t score) {
    return SpObject::Table({"uid", uid, "score", SpObject::NewLong(score)});
}

// Returns a message name and a value that lacks one field a receiver would look for, while the
// fields around it are filled in as usual.
std::pair<std::string, SpObjectPtr> GameServer::Malformed(MalformedFish kind) {
    const NetVictim victim{1, kFirstSpawnTag, 7, 0, 0, 0};
    switch (kind) {
        case MalformedFish::NetResultWithoutErrorCode:
            return {"table_fish_net_result",
                    SpObject::Table({"net_type", 1, "victims", SpObject::Array({VictimRecord(victim)}),
                                     "chair_id", 0, "factor", 10})};
        case MalformedFish::NetResultWithoutFactor:
            return {"table_fish_net_result",
                    SpObject::Table({"net_type", 1, "victims", SpObject::Array({VictimRecord(victim)}),
                                     "chair_id", 0, "error_code", 0})};
        case MalformedFish::VictimWithoutTag:
            return {"table_fish_net_result",
                    SpObject::Table(
                        {"net_type", 1, "victims",
                         SpObject::Array({SpObject::Table({"type", 1, "bonus", SpObject::NewLong(7)})}),
                         "chair_id", 0, "factor", 10, "error_code", 0})};
        // The victim itself is complete; only the nested transform_info lacks its type.
        case MalformedFish::VictimTransformWithoutType:
            return {"table_fish_net_result",
                    SpObject::Table({"net_type", 1, "victims",
                                     SpObject::Array({SpObject::Table(
                                         {"type", 1, "tag_id", kFirstSpawnTag, "bonus", SpObject::NewLong(7),
                                          "transform_info", SpObject::Table({"tag_id", 900})})}),
                                     "chair_id", 0, "factor", 10, "error_code", 0})};
        case MalformedFish::SpawnWithoutFishs:
            return {"spawn_fish_classic", SpObject::Table({})};
        case MalformedFish::SpawnEntryWithoutTag:
            return {
                "spawn_fish_classic",
                SpObject::Table(
                    {"fishs", SpObject::Array({SpObject::Table({"type", 1, "path_id", 3, "quantity", 1})})})};
        case MalformedFish::ScriptWithoutTag:
            return {"spawn_fish_script", SpObject::Table({"id", 1, "is_use_game_item", false})};
        case MalformedFish::ScriptWithoutId:
            return {"spawn_fish_script", SpObject::Table({"tag", 500, "is_use_game_item", false})};
        case MalformedFish::ScriptWithoutUseGameItem:
            return {"spawn_fish_script", SpObject::Table({"id", 1, "tag", 500})};
        case MalformedFish::SpecialFishWithoutFishId:
            return {"spawn_fish_script",
                    SpObject::Table({"id", 1, "tag", 500, "is_use_game_item", false, "specialfish",
                                     SpObject::Array({SpObject::Table({"tag_id", 505})})})};
        // The entry without a tag is followed by a complete one, which shows whether a client goes
        // on after the first.
        case MalformedFish::SpecialFishWithoutTag:
            return {"spawn_fish_script",
                    SpObject::Table({"id", 1, "tag", 500, "is_use_game_item", false, "specialfish",
                                     SpObject::Array({SpObject::Table({"fish_id", 20}),
                                                      SpObject::Table({"fish_id", 30, "tag_id", 505})})})};
        case MalformedFish::TroopWithoutTag:
            return {"spawn_small_troop", SpObject::Table({"troop_id", 3})};
    }
    // Reached only for a value outside the enum. With no default in the switch, a compiler can
    // still warn about a new case left out.
    return {"spawn_fish_classic", SpObject::Table({})};
}

// Wraps a package for the wire: a two-byte big-endian length and the package, encrypted with this
// connection's key if encryption is on.
engine::Bytes GameServer::Frame(Conn& c, const engine::Bytes& package) {
    if (!encrypt_) {
        // 300 bytes are announced as 0x01 0x2C. Two bytes can announce at most 65535.
        engine::Bytes out{static_cast<uint8_t>(package.size() >> 8),
                          static_cast<uint8_t>(package.size() & 0xFF)};
        out.insert(out.end(), package.begin(), package.end());
        return out;
    }
    client::SpStream s(static_cast<int>(package.size()) + 16);
    // Keeps two bytes free ahead of the package, the size of the length field in the plain form.
    s.WriteByte(0);
    s.WriteByte(0);
    s.Write(package.data(), static_cast<int>(package.size()));
    std::lock_guard<std::mutex> lock(c.cipherMutex);
    auto f = c.cipher.EncryptFrame(s);
    // Copied while the lock is still held, because the next frame uses the cipher's work buffer
    // again.
    return engine::Bytes(f.begin(), f.end());
}

// Sends the bytes as one unbroken unit: writeMutex is held to the end, so frames from different
// threads do not mix, even during the pauses of SplitWrites.
void GameServer::Write(Conn& c, const engine::Bytes& bytes) {
    if (mode_ == Mode::Silent || bytes.empty()) return;
    std::lock_guard<std::mutex> w(c.writeMutex);
    if (c.fd < 0 || c.closed) return;
    auto send = [&](const uint8_t* p, size_t n) {
        // send may take only part of the bytes, so the loop goes on with the rest. On an error the
        // rest is dropped, and the reading side notices the end of the connection.
        while (n > 0) {
            // Without MSG_NOSIGNAL, writing to a connection the peer has closed would raise
            // SIGPIPE and could end the process.
            ssize_t r = ::send(c.fd, p, n, MSG_NOSIGNAL);
            if (r <= 0) return;
            p += r;
            n -= static_cast<size_t>(r);
        }
    };
    if (mode_ == Mode::SplitWrites && bytes.size() >= 3) {
        // Ten bytes go out as 1, 4 and 5. The first cut falls inside the two-byte length, the
        // second inside the frame.
        size_t a = 1, b = bytes.size() / 2;
        send(bytes.data(), a);
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
        send(bytes.data() + a, b - a);
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
        send(bytes.data() + b, bytes.size() - b);
        return;
    }
    send(bytes.data(), bytes.size());
}

// make runs once per connection, since an encrypted frame depends on that connection's key.
// Connections that are not ready or already closed are skipped.
void GameServer::WriteToAll(const std::function<engine::Bytes(Conn&)>& make) {
    std::vector<std::shared_ptr<Conn>> conns;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        conns = conns_;
    }
    for (auto& c : conns)
        if (c->ready && !c->closed) Write(*c, make(*c));
}

namespace {
// The caller must hold rpcMutex_. Session 0 marks a message that expects no response.
engine::Bytes PackPush(client::SpRpc& rpc, const std::string& name, const SpObjectPtr& value) {
    auto p = rpc.PackRequest(name, value.get(), 0);
    return engine::Bytes(p->Buffer() + p->Offset(), p->Buffer() + p->Offset() + p->Length());
}
}  // namespace

// Packs the message once and frames it for each connection.
void GameServer::Push(const std::string& name, const SpObjectPtr& value) {
    engine::Bytes package;
    {
        std::lock_guard<std::mutex> lock(rpcMutex_);
        package = PackPush(*rpc_, name, value);
    }
    WriteToAll([&](Conn& c) { return Frame(c, package); });
}

SpObjectPtr GameServer::SkillFireSync(const std::string& uid, const std::vector<SkillPoint>& points,
                                      const std::vector<int32_t>& angles, int32_t skillId) {
    auto pos = SpObject::NewArray(static_cast<int>(points.size()));
    for (const SkillPoint& p : points) pos->Append(SpObject::Table({"x", p.x, "y", p.y, "z", p.z}));
    auto rot = SpObject::NewArray(static_cast<int>(angles.size()));
    for (int32_t a : angles) rot->Append(SpObject::NewInt(a));
    return SpObject::Table({"uid", uid, "pos", pos, "rot", rot, "skill_id", skillId});
}

void GameServer::PushSkillFireSync(const std::string& uid, const std::vector<SkillPoint>& points,
                                   const std::vector<int32_t>& angles, int32_t skillId) {
    Push("skill_fire_sync", SkillFireSync(uid, points, angles, skillId));
}

// The aim of one player's skill goes to everyone else at the table.
void GameServer::RelaySkillFireSync(Conn& from, const SpObjectPtr& request) {
    // The message is rebuilt from the fields read here, so anything else in the request is not
    // passed on.
    std::vector<SkillPoint> points;
    for (const auto& p : SpObject::GetObjectList(request.get(), "pos"))
        points.push_back(
            {SpObject::GetInt(p.get(), "x"), SpObject::GetInt(p.get(), "y"), SpObject::GetInt(p.get(), "z")});
    std::vector<int32_t> angles;
    // A null element becomes 0, so the list keeps its length and order.
    for (const auto& a : SpObject::GetObjectList(request.get(), "rot"))
        angles.push_back(a ? static_cast<int32_t>(a->AsLong()) : 0);
    const std::string uid = SpObject::GetString(request, "uid");
    const int32_t skillId = SpObject::GetInt(request, "skill_id");
    SpObjectPtr relay = SkillFireSync(uid, points, angles, skillId);
    std::vector<std::shared_ptr<Conn>> conns;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        conns = conns_;
    }
    // Every other ready connection gets it, seated or not; the sender does not get its own skill
    // back.
    for (auto& c : conns)
        if (c.get() != &from && c->ready && !c->closed)
            PushTo(*c, "skill_fire_sync", relay,
                   "push skill_fire_sync uid " + uid + " skill " + std::to_string(skillId) + " points " +
                       std::to_string(points.size()) + " angles " + std::to_string(angles.size()));
    Log("skill_fire_sync relayed: uid " + uid + " skill " + std::to_string(skillId) + " points " +
        std::to_string(points.size()) + " angles " + std::to_string(angles.size()));
}

// Joins all frames into a single write, so nothing slips in between and the client may receive
// several frames in one read. With an empty list nothing is sent.
void GameServer::PushBatch(const std::vector<std::pair<std::string, SpObjectPtr>>& pushes) {
    std::vector<engine::Bytes> packages;
    {
        std::lock_guard<std::mutex> lock(rpcMutex_);
        for (auto& [name, value] : pushes) packages.push_back(PackPush(*rpc_, name, value));
    }
    WriteToAll([&](Conn& c) {
        engine::Bytes all;
        for (auto& p : packages) {
            auto f = Frame(c, p);
            all.insert(all.end(), f.begin(), f.end());
        }
        return all;
    });
}

// Encodes the package header by hand, because PackRequest works from a message name and an unknown
// tag has none. No body follows the header.
void GameServer::PushUnknownTag(int32_t tag) {
    engine::Bytes package;
    {
        std::lock_guard<std::mutex> lock(rpcMutex_);
        auto header = SpObject::Table({"type", tag});
        client::SpStream enc;
        rpc_->Host().Codec().Encode(rpc_->PackageType(), header.get(), enc);
        auto p = client::SpPacker::Pack(enc);
        package.assign(p->Buffer() + p->Offset(), p->Buffer() + p->Offset() + p->Length());
    }
    WriteToAll([&](Conn& c) { return Frame(c, package); });
}

// Sends the bytes as they are, with neither length nor encryption added, so the caller decides
// every byte.
void GameServer::SendRaw(const engine::Bytes& bytes) {
    WriteToAll([&](Conn&) { return bytes; });
}

// The announced and the real length may differ: SendAnnounced(300, 10) sends 0x01 0x2C and ten
// filler bytes, and a client would wait for 290 more. sent must not be negative.
void GameServer::SendAnnounced(int length, int sent) {
    engine::Bytes b{static_cast<uint8_t>((length >> 8) & 0xFF), static_cast<uint8_t>(length & 0xFF)};
    b.resize(2 + static_cast<size_t>(sent), 0x11);
    SendRaw(b);
}

// Sends one DES block that decrypts to eight bytes of 0x11. The last byte would mean 17 bytes of
// padding, more than a block holds, so unpadding has to fail. It needs a session key and thus an
// encrypted connection.
void GameServer::SendBadPadding() {
    WriteToAll([&](Conn& c) {
        engine::Bytes plain(8, 0x11);
        engine::Bytes key = c.cipher.SessionKey();
        engine::Bytes ct = engine::DesEcbEncrypt(key, plain);
        engine::Bytes out{0, 8};
        out.insert(out.end(), ct.begin(), ct.end());
        return out;
    });
}

// The serving thread ends the connection at its next poll.
void GameServer::CloseConnections() {
    // Needs no socket call: ReadFull and the loop in Serve both watch this flag.
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& c : conns_) c->closed = true;
}

void GameServer::ResetConnections() {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& c : conns_) {
        // Set first, so that the serving thread finds it when closed makes it leave.
        c->reset = true;
        c->closed = true;
    }
}

// Returns a copy, which stays valid while further requests arrive.
std::vector<GameServer::Request> GameServer::Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

int GameServer::RequestCount(const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    int n = 0;
    for (auto& r : requests_)
        if (r.name == name) ++n;
    return n;
}

// The condition is tested at once and after each notice, so earlier requests count too. It runs
// with mutex_ held and must not call methods that take it. After a timeout the result is that of a
// last test.
bool GameServer::WaitForRequests(const std::function<bool(const std::vector<Request>&)>& done,
                                 int timeoutMs) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return done(requests_); });
}

// Counts all requests of that name since the last ClearRequests, not just new ones.
bool GameServer::WaitForRequest(const std::string& name, int count, int timeoutMs) const {
    return WaitForRequests(
        [&](const std::vector<Request>& rs) {
            int n = 0;
            for (auto& r : rs)
                if (r.name == name) ++n;
            return n >= count;
        },
        timeoutMs);
}

// Counts connections past the key frame and not yet closed, so one that was merely accepted is
// left out.
int GameServer::ConnectionCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    int n = 0;
    for (auto& c : conns_)
        if (c->ready && !c->closed) ++n;
    return n;
}

// Waits for at least count ready connections. Serve gives the notice once a connection is ready,
// and again when it ends.
bool GameServer::WaitForConnections(int count, int timeoutMs) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        int n = 0;
        for (auto& c : conns_)
            if (c->ready && !c->closed) ++n;
        return n >= count;
    });
}

// Keys are listed in the order in which their frames were accepted and stay after their
// connections have ended.
std::vector<engine::Bytes> GameServer::SessionKeys() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return sessionKeys_;
}

// Sets the starting point for WaitForRequest, which would otherwise be satisfied by older
// requests.
void GameServer::ClearRequests() {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.clear();
}

}  // namespace gameserver
