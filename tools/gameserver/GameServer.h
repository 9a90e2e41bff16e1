#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/runtime/Bytes.h"
#include "gameserver/PayDesk.h"
#include "engine/runtime/Rsa.h"
#include "net/sproto/SpObject.h"

namespace client {
class SpRpc;
}

namespace gameserver {

// A game server of ours on loopback: it accepts connections, reads the key
// frame and recovers each connection's DES session key with its private
// key, reads and writes DES frames of sproto packages, answers the requests
// the client's start and tests need, pushes on demand and can be told to
// misbehave. Everything runs on its own threads; every method may be called
// from any thread.
class GameServer {
public:
    // What the server does wrong, from the next request on.
    enum class Mode {
        Normal,
        NeverAnswer,     // reads requests, answers none (pushes still go out)
        Silent,          // reads requests, writes nothing at all
        CloseOnRequest,  // closes the connection in order at the next request
        ResetOnRequest,  // resets the connection at the next request
        SplitWrites,     // every frame goes out in several writes
        UnknownSession,  // answers carry a session the client never used
        LoginError,      // answers login_openid2 with an error code
        RankWithoutEnd,  // a ranking's parts come, its end message never does
        RankError,       // the rank requests answer error_code kRankErrorCode, nothing pushed
        RoomRefused,     // the room list turns the player away (every room's gold limit 0)
    };

    // What the table does besides the defaults. Table: every fish_net of a
    // seated player is answered, with no victims when nothing died; after
    // the table's kBombAfterKills-th kill (anyone's) a bomb fish (kBombKind,
    // tag kBombTag) comes; a net of type kSpecialNetType (a special death's own
    // report) kills every fish it names that is not Spared, hits or not.
    enum class Scenario { Default, Table };
    static constexpr int kBombKind = 1004;
    static constexpr int kBombTag = 9500;
    static constexpr int kBombPath = 3;
    static constexpr int kBombAfterKills = 5;
    static constexpr int kSpecialNetType = -1;
    static constexpr int kBlackHoleNetType = -4;
    static constexpr int kExtraKind = 1;
    void SetScenario(Scenario scenario) { scenario_ = scenario; }

    // How a special death's own reports (fish_net of net type -1, a bomb's,
    // and -4, a black hole's) are answered, in the Table scenario or once
    // set here: a table_fish_net_result of the report's net type, kMyChair
    // and factor listing each fish it names that no kill has taken and that
    // is not Spared, with its SampleBonus ("bonus"), at most `holeTakes` of
    // a -4 report (0: all), `delay` seconds after the report, `answers`
    // times over. `extraTag` (0: none) adds a fish of
    // kind 1 the report never named, one the client may not have (gone or
    // never spawned). After the `settleAfter`-th -4 report (0: never) the
    // black_hole_total_score {uid, score} follows its answer, with
    // `settleUid` (empty: the player's, "10001") and `settleScore`. Logged
    // as "push table_fish_net_result chair 1 net_type -4 victims 2 gold 80"
    // and "push black_hole_total_score uid 10001 score 500".
    struct SpecialNets {
        double delay = 0;
        int answers = 1;
        int holeTakes = 0;
        int32_t extraTag = 0;
        int settleAfter = 0;
        std::string settleUid;
        int64_t settleScore = 500;
    };
    void SetSpecialNets(const SpecialNets& nets);

    struct Request {
        std::string name;
        int32_t session = 0;
        client::SpObjectPtr value;
        std::chrono::steady_clock::time_point at;  // when it was read
    };

    // The server's key pair; encrypt false speaks plain frames (no key frame).
    // What LoginError answers.
    static constexpr int kLoginErrorCode = 3;
    static constexpr const char* kLoginErrorText = "the account is locked";

    explicit GameServer(engine::RsaKeyPair key, bool encrypt = true);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Listens on 127.0.0.1 (port 0: an ephemeral one). False when it cannot.
    bool Start(uint16_t port = 0);
    // Listens but never accepts, with the accept queue already full: a
    // connect attempt neither completes nor is refused.
    bool StartWithoutAccepting(uint16_t port = 0);
    void Stop();
    uint16_t Port() const { return port_; }
    // A loopback port on which nothing listens.
    static uint16_t FreePort();

    // The update role, on the same key frame and DES frames: the reply
    // fields of get_update_info and request_popup_notice as a JSON object,
    // each field optional (an integer, a text, a boolean, or for "notices" a
    // list of popup_notice objects). "attach_msg" goes only to a client whose
    // res_version is older than "newest_res_version", when that is given.
    // Throws std::invalid_argument for a text that is no JSON object.
    void SetUpdateInfo(const std::string& json);
    void SetNotice(const std::string& json);
    // The reply fields of get_ext_info and get_update_ext_info (error_code,
    // ext_id, attach_msg) as a JSON object; a missing ext_id is the
    // request's, and the default answers error_code 0 with no attach_msg.
    void SetExtInfo(const std::string& json);

    // Fish for a logged-in connection: after answering a connection's
    // login_openid2 (without error) the server pushes it a
    // spawn_fish_classic of one fish every `seconds` (0: never; 2 by
    // default): tags 100, 105, ..., kinds 1, 2, 3, 20 in turn, on sample
    // paths and sometimes -1. Each push is logged as
    // "push spawn_fish_classic tag 100 kind 1 path 3".
    void SetFishSpawnEvery(double seconds) { spawnEvery_ = seconds; }
    // The kind and path of the n-th fish pushed to a connection (from 0).
    static int SpawnKind(int n);
    static int SpawnPath(int n);
    static constexpr int kFirstSpawnTag = 100;
    static constexpr int kSpawnTagStep = 5;
    // Once after each connection's login: with the login answer the
    // scripted wave kStoryId with its first tag and one special fish; with
    // the first single fish (once the wave has cleared the pool) a cluster
    // of kClusterQuantity fish of kClusterKind on kClusterPath. Each is
    // logged ("push spawn_fish_script id 101 tag 1000",
    // "push spawn_fish_classic tag 2000 kind 1 path 3 quantity 3").
    static constexpr int kStoryId = 101;
    static constexpr int kStoryTag = 1000;
    static constexpr int kStorySpecialKind = 2;
    static constexpr int kStorySpecialTag = 9000;
    static constexpr int kClusterKind = 1;
    static constexpr int kClusterTag = 2000;
    static constexpr int kClusterPath = 3;
    static constexpr int kClusterQuantity = 3;
    // A fish king's kill: when on, half a second after a connection's
    // first king (kind kKingKind) the server pushes that connection a
    // table_fish_net_result of chair kKingKillChair (a seat with coins, where
    // nobody else's nets are replayed) killing the king and the last fish of kind
    // kKingPeopleKind pushed before it
    // ("push table_fish_net_result king 115 people 105").
    static constexpr int kKingKind = 20;
    static constexpr int kKingKillChair = 3;
    static constexpr int kKingPeopleKind = 2;
    void SetKingKill(bool on) { kingKill_ = on; }

    // Fish messages as the client reads them.
    struct NetVictim {
        int32_t type = 0;
        int32_t tag = 0;
        int64_t bonus = 0;
        int32_t x = 0, y = 0, z = 0;  // world position x 1000
    };
    static client::SpObjectPtr SpawnFishClassic(int32_t tag, int32_t kind, int32_t path,
                                                int32_t quantity = 1);
    // error_code 0, net type 1, frozen 0, combo 0.
    static client::SpObjectPtr FishNetResult(int32_t chair, int32_t factor,
                                             const std::vector<NetVictim>& victims);
    static client::SpObjectPtr SpawnFishScript(int32_t id, int32_t tag, bool useGameItem,
                                               const std::vector<std::pair<int32_t, int32_t>>& specialFish);
    static client::SpObjectPtr SpawnSmallTroop(int32_t troopId, int32_t tag);
    static client::SpObjectPtr BlackHoleTotalScore(const std::string& uid, int64_t score);
    // A skill's aim point as the wire carries it (world x 100000).
    struct SkillPoint {
        int32_t x = 0, y = 0, z = 0;
    };
    // skill_fire_sync to every connection, as if another player aimed.
    // Each player_skill_fire_sync a connection sends goes to the others as
    // skill_fire_sync.
    void PushSkillFireSync(const std::string& uid, const std::vector<SkillPoint>& points,
                           const std::vector<int32_t>& angles, int32_t skillId);
    static client::SpObjectPtr SkillFireSync(const std::string& uid, const std::vector<SkillPoint>& points,
                                             const std::vector<int32_t>& angles, int32_t skillId);
    void PushFishNetResult(int32_t chair, int32_t factor, const std::vector<NetVictim>& victims) {
        Push("table_fish_net_result", FishNetResult(chair, factor, victims));
    }
    void PushSpawnFishScript(int32_t id, int32_t tag, bool useGameItem,
                             const std::vector<std::pair<int32_t, int32_t>>& specialFish = {}) {
        Push("spawn_fish_script", SpawnFishScript(id, tag, useGameItem, specialFish));
    }
    void PushSpawnSmallTroop(int32_t troopId, int32_t tag) {
        Push("spawn_small_troop", SpawnSmallTroop(troopId, tag));
    }
    void PushBlackHoleTotalScore(const std::string& uid, int64_t score) {
        Push("black_hole_total_score", BlackHoleTotalScore(uid, score));
    }
    // Fish messages that lack what the client needs.
    enum class MalformedFish {
        NetResultWithoutErrorCode,   // table_fish_net_result without error_code
        NetResultWithoutFactor,      // table_fish_net_result without factor
        VictimWithoutTag,            // a victim without tag_id
        VictimTransformWithoutType,  // a victim whose transform_info lacks transform_type
        SpawnWithoutFishs,           // spawn_fish_classic without fishs
        SpawnEntryWithoutTag,        // a spawn entry without tag_id
        ScriptWithoutTag,            // spawn_fish_script without tag
        ScriptWithoutId,             // spawn_fish_script without id
        ScriptWithoutUseGameItem,    // spawn_fish_script without is_use_game_item
        SpecialFishWithoutFishId,    // a special_fish without fish_id
        SpecialFishWithoutTag,       // a special_fish without tag_id
        TroopWithoutTag,             // spawn_small_troop without tag
    };
    // The protocol name and the message of that kind.
    static std::pair<std::string, client::SpObjectPtr> Malformed(MalformedFish kind);
    void PushMalformed(MalformedFish kind) {
        auto [name, value] = Malformed(kind);
        Push(name, value);
    }

    // The classic room list that follows each select_classic_mode answer:
    // classic_list_start, a classic_list of cells 3 and 1, one of cell 2 and
    // another cell 1 (which the client drops), classic_list_end. Each row
    // has kRoomCellLimit as its multiples and gold limit kRoomGoldLimit.
    static std::vector<std::pair<std::string, client::SpObjectPtr>> ClassicRoomList();
    static client::SpObjectPtr ClassicInfo(int32_t cell, const std::string& name);
    static constexpr int64_t kRoomGoldLimit = 1000000;
    static const std::vector<int32_t>& RoomCellLimit();
    // A classic_list row lacking cell_limit, newhand_factor and day_s; and
    // one whose gold_limit is above 2^31 - 1.
    static client::SpObjectPtr ClassicListWithoutOptionalFields(int32_t cell);
    static client::SpObjectPtr ClassicListWithHugeGoldLimit(int32_t cell, int64_t goldLimit);
    // The table of a classic_sign_up: its answer is followed by a
    // classic_player_sit_down (uid, openid, chair_id, nickname, avatar_id,
    // factor) for the player (uid 10001 at kMyChair) and one for the other
    // player kOpponentUid at kOpponentChair. From then on:
    // - every fish_net the player sends is logged as the server reads it
    //   ("fish_net net_type 1 factor 10 count 2 victims 105,106 fire_id 7,8");
    //   its hits are counted per fish (a tag one above a fish's is its weak
    //   point) and the kHitsToKill-th hit kills the fish, unless it is
    //   Spared: a
    //   table_fish_net_result of kMyChair with the net's type, factor and
    //   frozen flag, the player's gold (raised by the kind's SampleBonus x
    //   factor) and the victims at the reported positions / 100;
    // - each second the other player's replay, a prob_opp_sync_event of
    //   kOpponentChair: shots at t 0 and 50, a gold change, and every third
    //   second from the sixth a net killing the newest fish nobody has hit
    //   and not Spared (logged
    //   "push prob_opp_sync_event chair 2 fires 2 nets 1"); once, before the
    //   first, a prob_opp_sync_diamond.
    static std::vector<std::pair<std::string, client::SpObjectPtr>> SitDowns(const std::string& openid);
    static constexpr int kMyChair = 1;
    static constexpr int kOpponentChair = 2;
    static constexpr const char* kOpponentUid = "10002";
    static constexpr int kHitsToKill = 3;
    // Fish no net of the table kills: the first fish pushed, which the
    // start's roads watch swim its whole path, and, while a king's kill is
    // to come (SetKingKill), the king and its people (kinds 1 and 2), which
    // that kill takes.
    static bool Spared(int tag, int kind, bool kingPending);
    // The bonus of a sample fish kind (its row's in the sample's fish table).
    static int SampleBonus(int kind);
    // A fish_net request as the log line above.
    static std::string FishNetLine(const client::SpObject* request);

    // The get_avatar_info answer: avatar 1 permanent (status 2) and the
    // selected avatar kTimedAvatar, timed with kTimedAvatarSeconds left in
    // status 0.
    static client::SpObjectPtr AvatarInfo();
    static constexpr int kTimedAvatar = 2;
    static constexpr int kTimedAvatarSeconds = 3;
    // The rankings: get_gold_rank answers kRankAnswerRows rows (ranks 1, 2)
    // with the asked rank_page and is_final_page, get_city_star_rank answers
    // error_code 0; each is followed by its list's pushes: the begin, two
    // parts of kRankPartRows rows (ranks 3 to 8; the first row of the second
    // part without user_info) and the end.
    static constexpr int kRankAnswerRows = 2;
    static constexpr int kRankPartRows = 3;
    static constexpr int kRankErrorCode = 5;
    // A celebrity_rank row: openid "player<rank>", score 1000000 - rank.
    static client::SpObjectPtr RankRow(int32_t rank, bool withUserInfo = true);
    // The payment orders (google_pay_*, kirip_pay_*) and the Kirip pages.
    PayDesk& Pay() { return *pay_; }
    // login_openid2 with an empty openid answers this.
    static constexpr int kEmptyOpenIdCode = 2;

    // The launch report: upload_msg is answered with this error_code (0 by
    // default); the request with its msgobj is kept as every request is.
    void SetUploadErrorCode(int32_t code) { uploadErrorCode_ = code; }

    void SetMode(Mode mode) { mode_ = mode; }
    Mode GetMode() const { return mode_; }
    void SetLog(std::function<void(const std::string&)> log);

    // Pushes to every connection that has sent its key frame.
    void Push(const std::string& name, const client::SpObjectPtr& value = nullptr);
    // Several pushes in one write.
    void PushBatch(const std::vector<std::pair<std::string, client::SpObjectPtr>>& pushes);
    // A package whose header names a protocol tag nobody knows.
    void PushUnknownTag(int32_t tag = 9999);
    // Bytes written as they are.
    void SendRaw(const engine::Bytes& bytes);
    // A frame header announcing `length` body bytes, followed by `sent`
    // bytes of body.
    void SendAnnounced(int length, int sent);
    // A correctly enciphered frame whose plaintext has no valid padding.
    void SendBadPadding();
    void CloseConnections();
    void ResetConnections();

    // Observation.
    std::vector<Request> Requests() const;
    int RequestCount(const std::string& name) const;
    // Waits (bounded) until the predicate over the received requests holds.
    bool WaitForRequests(const std::function<bool(const std::vector<Request>&)>& done,
                         int timeoutMs = 5000) const;
    bool WaitForRequest(const std::string& name, int count = 1, int timeoutMs = 5000) const;
    int AcceptedCount() const { return accepted_; }
    int ConnectionCount() const;
    bool WaitForConnections(int count, int timeoutMs = 5000) const;
    // The session key of each connection, in accept order.
    std::vector<engine::Bytes> SessionKeys() const;
    void ClearRequests();

private:
    struct Conn;
    void AcceptLoop();
    void SpawnLoop();
    void OnFishNet(Conn& c, const client::SpObjectPtr& request);
    bool KingPending(const Conn& c) const;
    // Counts a kill at the table (the table's lock held); true when it is the
    // one after which the bomb fish comes, which PushBomb then sends.
    bool CountKill(Conn& c);
    void PushBomb(Conn& c);
    void PushOpponentSync(Conn& c);
    void Serve(std::shared_ptr<Conn> c);
    void Handle(Conn& c, const engine::Bytes& body);
    void RelaySkillFireSync(Conn& from, const client::SpObjectPtr& request);
    engine::Bytes Frame(Conn& c, const engine::Bytes& package);
    // One push to one connection, logged.
    void PushTo(Conn& c, const std::string& name, const client::SpObjectPtr& value,
                const std::string& logLine);
    void Write(Conn& c, const engine::Bytes& bytes);
    void WriteToAll(const std::function<engine::Bytes(Conn&)>& make);
    void Log(const std::string& text);
    client::SpObjectPtr Answer(const Request& r, Mode mode);

    engine::RsaKeyPair key_;
    bool encrypt_;
    std::unique_ptr<client::SpRpc> rpc_;
    std::mutex rpcMutex_;
    std::atomic<Mode> mode_{Mode::Normal};
    std::atomic<Scenario> scenario_{Scenario::Default};
    std::mutex specialMutex_;
    bool specialSet_ = false;
    SpecialNets special_;
    // Answers to special reports waiting for their time.
    struct Due {
        std::chrono::steady_clock::time_point at;
        std::string name;
        client::SpObjectPtr value;
        std::string line;
    };
    void PushDue(Conn& c);
    int listenFd_ = -1;
    std::vector<int> fillers_;
    uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptThread_;
    std::thread spawnThread_;
    std::atomic<double> spawnEvery_{2.0};
    std::atomic<bool> kingKill_{false};
    std::atomic<int32_t> uploadErrorCode_{0};
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<std::shared_ptr<Conn>> conns_;
    std::vector<std::thread> threads_;
    std::vector<Request> requests_;
    std::vector<engine::Bytes> sessionKeys_;
    std::atomic<int> accepted_{0};
    std::function<void(const std::string&)> log_;
    std::string updateInfo_ = "{}";
    std::string extInfo_ = "{\"error_code\": 0}";
    std::string notice_ = "{}";
    std::unique_ptr<PayDesk> pay_ = std::make_unique<PayDesk>();
};

}  // namespace gameserver
