/*
 * Connects a SocketClient to a listening socket in the same process and checks how it cuts
 * messages from the stream, closes, fails and connects again. Peer is the far end and works with
 * raw bytes, while Frame builds what travels: a header of id and length, then the body. Both ends
 * run on one thread, so Peer's sockets do not block and the tests alternate between them by
 * running frames. The client's callbacks write to two lists that the tests compare. A heartbeat is
 * tested on its own at the end.
 */
#include "foundation/net/SocketClient.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "foundation/LoopbackServer.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// The far end of the connection: a listening socket on loopback that takes one peer.
class Peer {
public:
    // The socket is already bound when this runs, since the members are initialised before the
    // constructor's body.
    Peer() {
        if (listen(listening_, 1) != 0) throw std::system_error(errno, std::generic_category(), "listening");
    }
    ~Peer() {
        Hang();
        close(listening_);
    }

    bool Accept() {
        // With nobody waiting this returns -1 at once, so it can be polled. Once a peer is held,
        // further calls leave it alone. The flag is given again because an accepted socket does
        // not inherit it on Linux.
        if (connected_ < 0) connected_ = accept4(listening_, nullptr, nullptr, SOCK_NONBLOCK);
        return connected_ >= 0;
    }
    // Without MSG_NOSIGNAL, writing to a connection that the client has closed would raise SIGPIPE
    // and end the test process.
    void Send(const std::string& bytes) const { send(connected_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    std::string Received() const {
        std::string bytes(1024, '\0');
        // The result is -1 when nothing is waiting and 0 at the end of the stream; both come out
        // as an empty string.
        const ssize_t count = recv(connected_, bytes.data(), bytes.size(), 0);
        return bytes.substr(0, std::max<ssize_t>(count, 0));
    }
    void Hang() {
        // Resetting to -1 prevents a second close and lets Accept take a new connection.
        if (connected_ >= 0) close(std::exchange(connected_, -1));
    }

    int Port() const { return port_; }

private:
    int listening_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    // Must stay declared after the socket, because members are initialised in that order and this
    // one binds it.
    int port_ = BindToLoopback(listening_);
    int connected_ = -1;
};

/// A message as the peer sends it; the length may lie.
std::string Frame(int32_t id, const std::string& body, std::optional<int32_t> length = std::nullopt) {
    std::string bytes;
    for (const int32_t value : {id, length.value_or(static_cast<int32_t>(body.size()))}) {
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(static_cast<uint32_t>(value) >> shift);
    }
    return bytes + body;
}

class SocketTest : public EngineTest {
protected:
    SocketTest() {
        client.onOpen = [this] { heard.emplace_back("open"); };
        client.onClose = [this] { heard.emplace_back("close"); };
        client.onError = [this] { heard.emplace_back("error"); };
        client.onMessage = [this](int id, const std::string& body) { messages.emplace_back(id, body); };
    }

    void Connect() {
        client.connect("127.0.0.1", peer.Port());
        // Accepting and checking the client share one condition, since both ends have to make
        // progress while the frames run.
        ASSERT_TRUE(WaitFor([this] { return peer.Accept() && client.isConnected(); }));
    }

    /// Runs frames at a real pace for a moment, so that what was sent has arrived.
    static void Settle() {
        for (int frame = 0; frame < 10; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            Frames();
        }
    }

    Peer peer;
    SocketClient client{"test"};
    std::vector<std::string> heard;
    std::vector<std::pair<int, std::string>> messages;
};

TEST_F(SocketTest, FramesAreCutFromTheStreamHoweverTheyArrive) {
    const std::string first = Frame(7, "hello"), second = Frame(-3, "world!"), empty = Frame(9, "");
    // The first delivery holds two messages in one piece. The second is cut inside the id, then
    // after the 8-byte header. The third lacks its very last byte at first, which must hold back
    // only the second message's arrival. The fourth puts messages without a body around one whose
    // header and body are split.
    const std::vector<std::vector<std::string>> deliveries{
        {first + second},
        {first.substr(0, 3), first.substr(3, 5), first.substr(8)},
        {first + second.substr(0, second.size() - 1), second.substr(second.size() - 1)},
        {empty + first.substr(0, 8), first.substr(8) + empty},
    };
    const std::vector<std::vector<std::pair<int, std::string>>> expected{
        {{7, "hello"}, {-3, "world!"}},
        {{7, "hello"}},
        {{7, "hello"}, {-3, "world!"}},
        {{9, ""}, {7, "hello"}, {9, ""}},
    };
    Connect();
    for (size_t i = 0; i < deliveries.size(); ++i) {
        for (const std::string& piece : deliveries[i]) {
            // Until its last piece is in, a message is not delivered, nor one that it holds up.
            EXPECT_LT(messages.size(), expected[i].size()) << "delivery " << i;
            peer.Send(piece);
            Settle();
        }
        EXPECT_EQ(messages, expected[i]) << "delivery " << i;
        messages.clear();
    }
    EXPECT_TRUE(client.isConnected());
    EXPECT_THAT(heard, ElementsAre("open"));
    TakeErrors();  // every change of state is logged as an error
}

TEST_F(SocketTest, ABrokenLengthOrAnEndedStreamClosesTheConnection) {
    // A negative length, a length far too large, and an empty string that stands for the peer
    // hanging up.
    for (const std::string& ending : {Frame(1, "", -5), Frame(1, "", INT32_MAX), std::string()}) {
        Connect();
        peer.Send(Frame(2, "ok"));
        ending.empty() ? peer.Hang() : peer.Send(ending);
        ASSERT_TRUE(WaitFor([this] { return client.Status() == SocketStatus::CLOSE; }));
        // The good message sent ahead of the bad ending is still delivered.
        EXPECT_THAT(messages, ElementsAre(std::pair(2, std::string("ok"))));
        EXPECT_THAT(heard, ElementsAre("open", "close"));
        EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("test=重置socket数据")));
        // Everything is put back so that the next round can connect the same client to the same
        // peer.
        peer.Hang(), messages.clear(), heard.clear();
    }
}

TEST_F(SocketTest, BytesGoOutAsTheyAreAndAClosedClientSendsNothing) {
    Connect();
    client.sendMsg(Frame(5, "ping"));
    std::string received;
    // TCP may deliver the 12 bytes, 8 of header and 4 of body, in several parts, so they are
    // collected until complete.
    ASSERT_TRUE(WaitFor([&] { return (received += peer.Received()).size() >= 12; }));
    EXPECT_EQ(received, Frame(5, "ping"));

    client.disConnect();
    client.sendMsg("lost");
    Settle();
    EXPECT_EQ(peer.Received(), "");
    EXPECT_THAT(heard, ElementsAre("open", "close"));
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("手动关闭连接")));
}

TEST_F(SocketTest, ASecondConnectWhileConnectingKeepsTheFirst) {
    client.connect("127.0.0.1", peer.Port());
    // Nothing listens on this port, so the connection could not open if the second call had
    // replaced the first.
    client.connect("127.0.0.1", ClosedPort());
    EXPECT_THAT(TakeErrors(), testing::Contains("重复连接socket"));
    ASSERT_TRUE(WaitFor([this] { return peer.Accept() && client.isConnected(); }));
    EXPECT_THAT(heard, ElementsAre("open"));
    TakeErrors();
}

TEST_F(SocketTest, ARefusedOrMalformedAddressFailsAndMayBeTriedAgain) {
    // One address is well formed but refuses; the other is no valid IPv4 address, as 999 does not
    // fit into a byte.
    for (const auto& [address, port] : {std::pair("127.0.0.1", ClosedPort()), std::pair("999.0.0.1", 80)}) {
        client.connect(address, port);
        ASSERT_TRUE(WaitFor([this] { return client.Status() == SocketStatus::FAILED; })) << address;
    }
    EXPECT_THAT(heard, ElementsAre("error", "error"));
    Connect();
    TakeErrors();
}

TEST_F(SocketTest, AHeartbeatTimesOutAfterTwoUnansweredBeats) {
    std::vector<std::string> beats;
    const auto at = [&](const char* what) { return [&beats, what] { beats.push_back(what); }; };
    SocketHearBeat heartbeat(at("beat"), at("timeout"));
    heartbeat.start();
    EXPECT_THAT(beats, ElementsAre("beat"));
    // Beats fall at 0 s and 5 s, and the timeout comes at 10 s in place of a third. The waits stop
    // just before and just after 5 s, and the long one at the end shows that the heartbeat has
    // stopped.
    Wait(4.9);
    EXPECT_THAT(beats, ElementsAre("beat"));
    Wait(0.2);
    EXPECT_THAT(beats, ElementsAre("beat", "beat"));
    Wait(5);
    EXPECT_THAT(beats, ElementsAre("beat", "beat", "timeout"));
    Wait(20);
    EXPECT_EQ(beats.size(), 3u);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("心跳超时")));

    beats.clear();
    heartbeat.start();
    // The small offset keeps each beat well inside one of the 5 s waits. Over 30.1 s the beats
    // fall at 0, 5 and so on up to 30, which makes 7.
    Wait(0.1);
    for (int reply = 0; reply < 6; ++reply) {
        heartbeat.receive();
        Wait(5);
    }
    EXPECT_EQ(std::ranges::count(beats, "beat"), 7);
    EXPECT_EQ(std::ranges::count(beats, "timeout"), 0);
}

}  // namespace
