/*
 * Starts the whole game against a loopback service that answers well, late, never or badly, and
 * checks which settings and which time the game ends up with. Each case picks a manner, the
 * handlers shape their answers by it, and RunUntilStarted steps real-time frames until GameManager
 * reports that it has started. The longest frame is measured on the way, to show that the frame
 * loop does not block on the network.
 */
#include <thread>

#include "engine/FrameLoop.h"
#include "foundation/LoopbackServer.h"
#include "foundation/net/ServiceRequest.h"
#include "foundation/settings/BMSConfig.h"
#include "foundation/settings/GlobalConfig.h"
#include "foundation/time/TimerUtil.h"
#include "gameplay/startup/GameManager.h"
#include "support/GameTest.h"

namespace {

constexpr int64_t kServerTime = 1'800'000'000;
constexpr double kSlowSeconds = 3;
/// A frame that waited for the service would last at least as long as it takes to answer. Frames take some
/// milliseconds; this leaves room for a slow build.
constexpr double kLongestFrame = kSlowSeconds / 2;

// The order matters in two places: PrintTo uses the value as an index into its names, and the test
// takes every manner up to WithRubbish as one that spoils the time answer too.
enum class Manner { Well, Slowly, Never, WithAnError, WithRubbish, AtTooGreatALength, TooDeeply };

struct Case {
    Manner manner;
    bool remoteSettings, serverTime;
};

// GoogleTest finds this by its name and argument type when it prints a parameter. The checked at()
// throws if a manner is added without a name.
void PrintTo(const Case& given, std::ostream* out) {
    constexpr std::array names{"Well",     "Slowly", "Never", "WithAnError", "WithRubbish", "AtTooGreatALength",
                               "TooDeeply"};
    *out << names.at(static_cast<size_t>(given.manner));
}

/// The whole game against a service that answers in one manner, at the pace of a real window.
class ServiceClientTest : public GameTest, public testing::WithParamInterface<Case> {
protected:
    // The good answer is set first and the manner then alters it. Slowly delays it, WithAnError
    // keeps the body but changes the status, and WithRubbish replaces the body. The last two
    // manners need nothing here, because their fault is already in the data passed in.
    void Answer(const std::string& data, httplib::Response& response) {
        response.set_content(R"({"code":0,"data":)" + data + "}", "application/json");
        switch (GetParam().manner) {
            case Manner::Slowly: service.Hang(kSlowSeconds); break;
            case Manner::Never: service.Hang(); break;
            case Manner::WithAnError: response.status = 500; break;
            case Manner::WithRubbish: response.set_content("<html>down for repairs", "text/html"); break;
            default: break;
        }
    }

    /// Steps frames as the window does, each as long as it really took, and notes the longest.
    void RunUntilStarted() {
        constexpr double kGiveUpSeconds = 60;
        const double start = WallSeconds();
        // GameManager may not exist during the first frames, so its instance is tested before it
        // is asked.
        for (double last = start; !GameManager::instance || !GameManager::instance->HasStarted();) {
            // A failed ASSERT leaves only this function, so the caller goes on with startSeconds
            // still at 0.
            ASSERT_LT(WallSeconds() - start, kGiveUpSeconds) << "the game did not start";
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const double now = WallSeconds();
            // The exchange yields the start of the previous frame, so the step is the real time
            // since then, sleep included. The longest frame below counts only the work inside
            // Step.
            FrameLoop::Step(now - std::exchange(last, now));
            longestFrame = std::max(longestFrame, WallSeconds() - now);
        }
        startSeconds = WallSeconds() - start;
    }

    LoopbackServer service;
    double longestFrame = 0, startSeconds = 0;
};

TEST_P(ServiceClientTest, TheSettingsComeOutAsDescribedAndNoFrameWaitsForTheService) {
    std::string settings = R"({"GM":1,"LOGLEVEL":3})";
    if (GetParam().manner == Manner::AtTooGreatALength) {
        settings = R"({"GM":1,"pad":")" + std::string(ServiceRequest::kLongestAnswer, ' ') + R"("})";
    } else if (GetParam().manner == Manner::TooDeeply) {
        // These lists sit inside the settings object, which itself sits in the answer's object, so
        // the whole goes two levels past the limit.
        settings = R"({"GM":1,"pad":)" + std::string(ServiceRequest::kDeepestAnswer, '[') +
                   std::string(ServiceRequest::kDeepestAnswer, ']') + "}";
    }
    // The last two manners spoil only the settings. The time is then answered normally, which is
    // why their cases expect the server time but not the settings.
    const bool timeAsWell = GetParam().manner <= Manner::WithRubbish;
    service.server.Get("/common/config/info",
                       [&](const httplib::Request&, httplib::Response& response) { Answer(settings, response); });
    service.server.Post("/common/common/time", [&](const httplib::Request&, httplib::Response& response) {
        const std::string data = R"({"time":)" + std::to_string(kServerTime) + "}";
        timeAsWell ? Answer(data, response) : response.set_content(R"({"data":)" + data + "}", "application/json");
    });
    service.Start();
    driver = std::make_unique<Driver>(
        Options::Parse({"--save-dir", Scratch() / "save", "--service", service.Url() + "/"}, Driver::kExtraOptions));
    RunUntilStarted();

    EXPECT_EQ(BMSConfig::IsReceiveBmsSucess(), GetParam().remoteSettings);
    EXPECT_EQ(GlobalConfig::isGM, GetParam().remoteSettings);
    // The service sends 3; a game that did not take the settings stays at 4.
    EXPECT_EQ(BMSConfig::data.LOGLEVEL, GetParam().remoteSettings ? 3 : 4);
    // The clock runs on after the answer has come, so the stamp may already be past the value
    // sent.
    EXPECT_EQ(TimerUtil::GetServerTimeStamp() >= kServerTime, GetParam().serverTime);
    EXPECT_LT(longestFrame, kLongestFrame);
    // The two slow answers must add up, 3 s for the settings and 3 s for the time, so a start
    // takes more than 6 s although no single frame may reach 1.5 s.
    if (GetParam().manner == Manner::Slowly) EXPECT_GT(startSeconds, 2 * kSlowSeconds);
    RecordProperty("longest_frame_ms", static_cast<int>(longestFrame * 1000));
    // Only an unreadable server time is worth an error; everything else falls back quietly.
    const std::vector<std::string> errors = TakeErrors();
    if (GetParam().manner == Manner::WithRubbish) {
        EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("解析服务器时间时发生错误")));
    } else {
        EXPECT_THAT(errors, testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Answering, ServiceClientTest,
                         testing::Values(Case{Manner::Well, true, true}, Case{Manner::Slowly, true, true},
                                         Case{Manner::Never, false, false}, Case{Manner::WithAnError, false, false},
                                         Case{Manner::WithRubbish, false, false},
                                         Case{Manner::AtTooGreatALength, false, true},
                                         Case{Manner::TooDeeply, false, true}));

}  // namespace
