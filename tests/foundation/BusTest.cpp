/*
 * Exercises the event bus, which queues what is published and hands it out in a later drain, and
 * the request registry, which answers within the call. Subscribers are plain Objects that give a
 * subscription its identity and its lifetime. Their callbacks append to one shared list, so
 * comparing that list checks both who was called and in which order.
 */
#include "foundation/events/CallSubManager.h"
#include "foundation/events/PubSubManager.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kPing = "Test_Ping";
constexpr const char* kPong = "Test_Pong";

/// Subscribers that write down what they hear.
class EventBus : public EngineTest {
protected:
    // Declared before the subscribers and therefore destroyed after them, so the list outlives the
    // objects to which its writers are bound.
    std::vector<std::string> heard;
    Object a, b, c, d;

    // Subscribes a callback without a parameter. The bus counts this as another kind than one that
    // takes a payload, so the same target can hold both for one id.
    void Hear(const char* msgId, Object& target, const std::string& name) {
        Bus().Register(msgId, &target, [this, name] { heard.push_back(name); });
    }
    // Notes the name with its payload, such as "a=one", or "a=null" when nothing was sent. The
    // payload must be text, since As throws on another type.
    void HearPayload(const char* msgId, Object& target, const std::string& name) {
        Bus().Register(msgId, &target, [this, name](const Payload& param) {
            heard.push_back(name + "=" + (param.IsEmpty() ? "null" : param.As<std::string>()));
        });
    }
};

TEST_F(EventBus, DeliversOnTheNextFrameInPublishOrderFromTheLastSubscriber) {
    HearPayload(kPing, a, "a");
    HearPayload(kPing, b, "b");
    Bus().Publish(kPing, "one");
    Bus().Publish(kPing);
    HearPayload(kPing, c, "c");  // after the publish, before the delivery
    EXPECT_THAT(heard, IsEmpty());

    Frames();
    // The subscribers are looked up at delivery, so c hears events published before it joined. The
    // newest subscriber goes first, and "one" reaches all three before the empty event starts.
    EXPECT_THAT(heard, ElementsAre("c=one", "b=one", "a=one", "c=null", "b=null", "a=null"));
}

TEST_F(EventBus, WhatSubscribersPublishGoesOutInTheSameDrainBehindTheQueue) {
    Bus().Register(kPing, &a, [this] {
        heard.emplace_back("ping");
        Bus().Publish(kPong, "from ping");
        // The size is 1 only right after the very first ping. In the second round "late" is
        // written before "ping", which makes the size 2, so b is not subscribed again.
        if (heard.size() == 1) HearPayload(kPing, b, "late");  // waits for the next event
    });
    HearPayload(kPong, c, "pong");
    Bus().Publish(kPing);
    Bus().Publish(kPong, "queued");

    Frames();
    // When ping runs, "queued" already waits in the queue, so "from ping" lands behind it, yet
    // both go out in the same frame.
    EXPECT_THAT(heard, ElementsAre("ping", "pong=queued", "pong=from ping"));
    heard.clear();

    Bus().Publish(kPing);
    Frames();
    EXPECT_THAT(heard, ElementsAre("late=null", "ping", "pong=from ping"));
}

TEST_F(EventBus, ASubscriberHoldsOneSubscriptionOfEachKindPerId) {
    HearPayload(kPing, a, "first");
    HearPayload(kPing, a, "second");
    // The repeated subscription is refused with an error and the first one stays, which is why
    // "first=x" is heard below.
    EXPECT_THAT(TakeErrors(), ElementsAre(std::string("相同订阅=====") + kPing));
    Hear(kPing, a, "bare");
    Hear(kPing, a, "bare again");
    EXPECT_THAT(TakeErrors(), ElementsAre(std::string("相同订阅=====") + kPing));
    HearPayload(kPong, a, "other id");

    Bus().Publish(kPing, "x");
    Frames();
    EXPECT_THAT(heard, ElementsAre("bare", "first=x"));
}

TEST_F(EventBus, UnsubscribingByIdOrBySubscriber) {
    HearPayload(kPing, a, "a");
    Hear(kPing, a, "a bare");  // both of a's kinds stand next to each other
    HearPayload(kPing, b, "b");
    HearPayload(kPong, b, "b pong");
    // Removes both kinds that a holds for this id. They are neighbours in the list, so a removal
    // that skipped the entry after an erased one would leave one behind.
    Bus().unRegister(kPing, &a);
    Bus().unRegister(&c);  // never subscribed
    Bus().unRegister("Test_Never", &b);
    Bus().Publish(kPing, "1");
    Bus().Publish(kPong, "2");
    Frames();
    EXPECT_THAT(heard, ElementsAre("b=1", "b pong=2"));

    heard.clear();
    // Without an id, b is dropped from both events it listens to.
    Bus().unRegister(&b);
    Hear(kPing, a, "a again");
    Bus().Publish(kPing, "3");
    Bus().Publish(kPong, "4");
    Frames();
    EXPECT_THAT(heard, ElementsAre("a again"));
}

TEST_F(EventBus, SubscribersRemovedDuringDeliveryAreNotCalledAndNoneIsCalledTwice) {
    Hear(kPing, a, "a");
    Hear(kPing, b, "b");
    Hear(kPing, c, "c");
    // d subscribes last and is therefore called first, so its removals strike while b and c are
    // still due. The walk must skip them, still reach a, and leave the new d for the next event.
    Bus().Register(kPing, &d, [this] {
        heard.emplace_back("d");
        Bus().unRegister(kPing, &c);
        Bus().unRegister(&b);
        Bus().unRegister(&d);
        Hear(kPing, d, "d again");  // the same subscriber, anew
    });
    Bus().Publish(kPing);
    Frames();
    EXPECT_THAT(heard, ElementsAre("d", "a"));

    heard.clear();
    Bus().Publish(kPing);
    Frames();
    EXPECT_THAT(heard, ElementsAre("d again", "a"));
}

TEST_F(EventBus, ASubscriptionEndsWithItsSubscriber) {
    auto gone = std::make_unique<Object>();
    Bus().Register(kPing, gone.get(), [this] { heard.emplace_back("gone"); });
    Hear(kPing, a, "a");
    Bus().Publish(kPing);
    // The event is already queued when its subscriber dies, so the bus has to notice the loss at
    // delivery.
    gone.reset();
    Frames();
    EXPECT_THAT(heard, ElementsAre("a"));
}

TEST_F(EventBus, AFailingSubscriberEndsTheDrainAndTheRestWaits) {
    Hear(kPing, a, "a");
    // b is newer than a and throws first, so a misses this ping for good. The pong behind it stays
    // queued and goes out in the next frame.
    Bus().Register(kPing, &b, [] { throw std::runtime_error("broken"); });
    Hear(kPong, c, "pong");
    Bus().Publish(kPing);
    Bus().Publish(kPong);

    Frames();
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("broken")));
    Frames();
    EXPECT_THAT(heard, ElementsAre("pong"));
}

TEST_F(EventBus, PayloadsKeepTheirTypeAndTextIsAlwaysAString) {
    std::vector<Payload> got;
    Bus().Register(kPing, &a, [&](const Payload& param) { got.push_back(param); });
    const std::string text = "kept";
    // This view covers two characters and has no terminator after them, so the payload must
    // respect the length and read back as "ke".
    Bus().Publish(kPing, std::string_view(text).substr(0, 2));
    Bus().Publish(kPing, 7);
    Bus().Publish(kPing, nullptr);
    Frames();

    ASSERT_EQ(got.size(), 3U);
    EXPECT_EQ(got[0].Or("none"), "ke");
    EXPECT_EQ(got[1].Or("none"), "none");
    EXPECT_EQ(got[1].Or(0), 7);
    // Or does not convert between types: a stored int 7 read as a float gives the fallback 0.5,
    // not 7.
    EXPECT_EQ(got[1].Or(0.5f), 0.5f);
    EXPECT_TRUE(got[2].IsEmpty());
    EXPECT_THAT([&] { got[1].As<std::string>(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("The payload holds int, not ")));
    EXPECT_THROW(got[2].As<int>(), std::runtime_error);
}

TEST_F(EventBus, RequestsAreAnsweredByTheFirstHandlerOfTheirId) {
    CallSubManager& calls = CallSubManager::instance();
    calls.Register(RedPoint_Get, [](const Payload& key) { return Payload(key.As<std::string>() + "!"); });
    calls.Register(RedPoint_Get, [](const Payload&) { return Payload(0); });
    EXPECT_THAT(TakeErrors(), ElementsAre(std::string("相同Call=====") + RedPoint_Get));
    // No frame passes here: the answer is the return value of the call. "shop!" comes from the
    // first handler, as the second was refused.
    EXPECT_EQ(calls.Call(RedPoint_Get, "shop").As<std::string>(), "shop!");

    calls.UnRigster(RedPoint_Get);
    // With the handler gone, the call logs an error and returns an empty payload instead of
    // throwing.
    EXPECT_TRUE(calls.Call(RedPoint_Get, "shop").IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(std::string("不存在Call=====") + RedPoint_Get));
}

TEST_F(EventBus, ASecondDrainDeliversWhatWasPublishedAfterTheFirst) {
    struct Publisher : Component {
        void OnUpdate() override { Bus().Publish(kPong); }
    };
    Hear(kPong, a, "pong");  // makes the bus and its first drain
    Node::Create("Publisher")->Add<Publisher>();
    // The order matters: the bus's own drain comes before the publisher in the frame and finds
    // nothing. Without this later drain the event would wait for the next frame.
    CallSubManager::instance();  // the second drain, which runs after the publisher
    Frames();
    EXPECT_THAT(heard, ElementsAre("pong"));
}

}  // namespace
