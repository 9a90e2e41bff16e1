/*
 * Checks how the receive buffer is cut into frames, each a two-byte big-endian length followed by
 * its body. Receiver appends bytes to the buffer, lets SplitFrames queue the complete frames and
 * records their body lengths, while held counts the bytes that wait for the rest of a frame.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "foundation/Error.h"
#include "net/socket/NetSocket.h"
#include "support/LogCapture.h"

using namespace client;

namespace {

// Feeds receives into one buffer as the completion thread does.
struct Receiver {
    std::vector<uint8_t> buffer = std::vector<uint8_t>(NetSocket::kRecvBufferSize);
    int held = 0;
    NetRecvQueue queue;
    std::vector<int> lengths;

    void Receive(const std::vector<uint8_t>& bytes) {
        ASSERT_LE(held + static_cast<int>(bytes.size()), NetSocket::kRecvBufferSize);
        std::memcpy(buffer.data() + held, bytes.data(), bytes.size());
        held += static_cast<int>(bytes.size());
        // SplitFrames also updates held: it drops to 0 once the buffer ends on a whole frame, and
        // the next receive is then written from the start.
        NetSocket::SplitFrames(buffer.data(), held, nullptr, queue);
        std::vector<NetRecvQueue::Frame> frames;
        queue.MoveTo(frames);
        for (auto& f : frames) lengths.push_back(f->Length());
    }
};

std::vector<uint8_t> Frame(int body, uint8_t fill = 0x5A) {
    std::vector<uint8_t> f{static_cast<uint8_t>(body >> 8), static_cast<uint8_t>(body & 0xFF)};
    f.resize(2 + static_cast<size_t>(body), fill);
    return f;
}

std::vector<uint8_t> Cat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST(SplitFramesTest, FramesAcrossReceives) {
    Receiver r;
    r.Receive(Cat(Frame(5), Frame(3)));  // two in one receive, in order
    EXPECT_EQ(r.lengths, (std::vector<int>{5, 3}));

    auto f = Frame(20);
    r.Receive({f.begin(), f.begin() + 1});  // a single byte waits
    // Now 10 of 22 bytes are held: the length is known but the body is not complete.
    r.Receive({f.begin() + 1, f.begin() + 10});
    EXPECT_EQ(r.lengths.size(), 2u);
    r.Receive({f.begin() + 10, f.end()});  // queued once, at its last byte
    EXPECT_EQ(r.lengths, (std::vector<int>{5, 3, 20}));
    EXPECT_EQ(r.held, 0);

    // A body of 9,214 bytes fills the buffer exactly and is delivered.
    r.Receive(Frame(9214));
    EXPECT_EQ(r.lengths.back(), 9214);
    EXPECT_EQ(r.held, 0);
}

// A body of 9,215 bytes needs 9,217 with its length, one more than the buffer holds. The length
// alone is enough to refuse it, so the first 100 bytes already throw.
TEST(SplitFramesTest, FramesThatCannotFitEndTheConnection) {
    for (int body : {9215, 9216, 9217, 65535}) {
        testsupport::LogCapture logs;
        Receiver r;
        auto f = Frame(body);
        std::vector<uint8_t> part(f.begin(), f.begin() + 100);
        EXPECT_THROW(r.Receive(part), Error) << body;
        EXPECT_TRUE(logs.Contains("out of size!!!!!recv data size:" + std::to_string(body))) << body;
    }
}
