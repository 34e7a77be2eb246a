/*
 * Runs the built service as a real process and looks at it from outside. One test asks it over
 * HTTP, one reads its exit status and output when it is started wrongly, and one lets the game
 * itself be the client.
 */
#include <httplib.h>

#include <csignal>

#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "foundation/settings/BMSConfig.h"
#include "foundation/settings/GlobalConfig.h"
#include "foundation/time/TimerUtil.h"
#include "support/GameTest.h"

using testing::HasSubstr;

namespace {

class ServiceToolTest : public GameTest {
protected:
    // Runs in the foreground, so it suits only starts that should fail. A service that stayed up
    // would be stopped after 10 seconds with timeout's status 124, which matches none of the
    // expected ones.
    ShellResult RunService(const std::string& arguments) const {
        return Shell(fmt::format("cd {} && timeout 10 {}/bin/unfasten-service {}", Scratch().string(),
                                 BuildFolder().string(), arguments));
    }
};

TEST_F(ServiceToolTest, AnswersTheSettingsAsTheFileHoldsThemNowAndTheTime) {
    WriteFile(Scratch() / "settings.json", R"({"GM": 1})");
    // The first line of output is the process id, the second the address that the service printed.
    // The id is not kept in the fixture, so the test ends the process itself; the limit of 60
    // seconds covers an early return.
    const ShellResult started = Shell(
        fmt::format("cd {}; timeout 60 {}/bin/unfasten-service --port 0 --config settings.json >url 2>&1 & echo $!;"
                    "until [ -s url ]; do sleep 0.02; done; cat url",
                    Scratch().string(), BuildFolder().string()));
    const std::vector<std::string> lines = Text::Split(started.output, '\n');
    const int service = std::stoi(lines.at(0));
    httplib::Client client(lines.at(1));

    const auto settings = [&] {
        const auto answer = client.Get("/common/config/info?app_name=vantrel_GP&version=1.0.0");
        // A failed request gives null, so the comparison fails with a readable message and parsing
        // cannot throw.
        return answer && answer->status == 200 ? Json::parse(answer->body) : Json();
    };
    EXPECT_EQ(settings(), Json::parse(R"({"code": 0, "data": {"GM": 1}})"));
    // The service is still running, so the new values can only come from reading the file again.
    WriteFile(Scratch() / "settings.json", R"({"GM": 0, "LOGLEVEL": 2})");
    EXPECT_EQ(settings()["data"], Json::parse(R"({"GM": 0, "LOGLEVEL": 2})"));

    const auto time = client.Post("/common/common/time", "", "application/x-www-form-urlencoded");
    ASSERT_TRUE(time);
    // Taken from the system and not from the engine's Clock, which the fixture has set to a fixed
    // moment.
    const int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    EXPECT_NEAR(Json::parse(time->body)["data"]["time"].get<int64_t>(), now, 2);
    kill(service, SIGTERM);
}

TEST_F(ServiceToolTest, RefusesToStartWithoutASoundSettingsFileOrPort) {
    WriteFile(Scratch() / "list.json", "[1, 2]");
    EXPECT_EQ(RunService("").status, 2);
    // 70000 is beyond the highest port, 65535. Bad arguments end with status 2, a file with the
    // wrong content with 1.
    EXPECT_EQ(RunService("--port 70000 --config list.json").status, 2);
    EXPECT_THAT(RunService("--port 0 --config absent.json").output, HasSubstr("absent.json"));
    const ShellResult list = RunService("--port 0 --config list.json");
    EXPECT_EQ(list.status, 1);
    EXPECT_THAT(list.output, HasSubstr("does not hold a JSON object"));
}

TEST_F(ServiceToolTest, TheGameTakesItsSwitchesAndItsClockFromTheService) {
    StartWithService({{"GM", 1}, {"LOGLEVEL", 3}});
    EXPECT_TRUE(BMSConfig::IsReceiveBmsSucess());
    EXPECT_TRUE(GlobalConfig::isGM);
    EXPECT_EQ(BMSConfig::data.LOGLEVEL, 3);
    // The device's clock stands in 2023; the service's is the real one.
    constexpr int64_t kAYearOn = 1'700'049'600 + 365 * 24 * 3600;
    // The limit is 1,731,585,600. The fixed device clock starts a year below it, so only the
    // service's time can pass.
    EXPECT_GT(TimerUtil::GetServerTimeStamp(), kAYearOn);
}

}  // namespace
