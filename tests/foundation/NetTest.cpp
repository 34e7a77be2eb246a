/*
 * Sends real HTTP requests to a server on loopback and checks what reaches the callbacks and what
 * reached the server. A test registers its handlers, starts the server, points the static
 * ServiceAddresses at it where NetManager is used, and then waits until a callback has filled a
 * local variable. NetManager's requests report text through a success or a failure callback, while
 * HttpManager hands one callback an optional that is empty on failure. Handlers and callbacks
 * share the test's locals by reference, so a test waits for its answers before it reads them.
 */
#include "foundation/LoopbackServer.h"
#include "foundation/net/HttpManager.h"
#include "foundation/net/NetManager.h"
#include "foundation/net/ServiceRequest.h"
#include "foundation/settings/GlobalConfig.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class NetTest : public EngineTest {
protected:
    // The test bodies go through NetManager::instance, so the component is put on a node before
    // any of them runs.
    NetTest() { Node::Create("NetManager")->Add<NetManager>(); }
    // The addresses are static and outlive the fixture, so a later test would otherwise inherit
    // the URL of a server that is gone.
    ~NetTest() override { ServiceAddresses::game = ServiceAddresses::data = ""; }

    /// Starts the service and points the game at it.
    void Serve() {
        service.Start();
        ServiceAddresses::game = ServiceAddresses::data = service.Url();
    }

    /// The outcome of one server-time request: "ok:" or "fail:", and the text.
    std::string AskServerTime() {
        // The prefix ends the wait even when the text is empty: a failure without text gives
        // "fail:", which is not an empty string.
        std::string outcome;
        NetManager::instance->RequestServerTime([&](const std::string& text) { outcome = "ok:" + text; },
                                                [&](const std::string& text) { outcome = "fail:" + text; });
        EXPECT_TRUE(WaitFor([&] { return !outcome.empty(); }));
        return outcome;
    }

    // Each test builds its own fixture and so has its own server, handlers and request count.
    LoopbackServer service;
};

TEST_F(NetTest, APostToAnAddressInFlightIsDroppedUntilItsAnswerHasCome) {
    service.server.Post("/common/common/time", [this](const httplib::Request&, httplib::Response& response) {
        ++service.requests;
        response.set_content(R"({"data":{"time":1700000000}})", "application/json");
    });
    Serve();

    std::vector<std::string> heard;
    // No frame runs between the two requests, so the first is still unanswered when the second is
    // made. The second is dropped without a word: neither its success nor its failure callback
    // runs.
    NetManager::instance->RequestServerTime([&](const std::string&) { heard.emplace_back("first"); }, nullptr);
    NetManager::instance->RequestServerTime([&](const std::string&) { heard.emplace_back("second"); },
                                            [&](const std::string&) { heard.emplace_back("second failed"); });
    ASSERT_TRUE(WaitFor([&] { return !heard.empty(); }));
    // The extra half second gives a wrongly sent second request time to show itself; checking
    // straight after the first answer could miss it.
    Wait(0.5);
    EXPECT_THAT(heard, ElementsAre("first"));
    EXPECT_EQ(service.requests, 1);

    // The answer has freed the address, so this request does go out and the count moves from 1 to
    // 2.
    EXPECT_EQ(AskServerTime(), R"(ok:{"data":{"time":1700000000}})");
    EXPECT_EQ(service.requests, 2);

    // A callback that throws is logged, and frees its address all the same.
    bool thrown = false;
    NetManager::instance->RequestServerTime(
        [&](const std::string&) {
            // The flag is set before the throw, because the wait below depends on it and nothing
            // after the throw would run.
            thrown = true;
            throw std::runtime_error("a careless callback");
        },
        nullptr);
    ASSERT_TRUE(WaitFor([&] { return thrown; }));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("a careless callback")));
    EXPECT_EQ(AskServerTime(), R"(ok:{"data":{"time":1700000000}})");
}

TEST_F(NetTest, AFormGoesOutInItsOrderEscapedAndToItsService) {
    std::vector<std::string> bodies;
    for (const char* path : {"/common/share/hit", "/common/is/ip-geographic-info"}) {
        // The path is captured by value because the loop variable is gone by the time the handler
        // runs; the list of bodies outlives the loop and is shared by reference.
        service.server.Post(path, [&, path](const httplib::Request& request, httplib::Response& response) {
            bodies.push_back(std::string(path) + " " + request.get_header_value("Content-Type") + " " + request.body);
            response.set_content("{}", "application/json");
        });
    }
    service.Start();
    const std::string nobody = "http://127.0.0.1:" + std::to_string(ClosedPort());

    int answers = 0;
    // Only one of the two addresses has a listener at a time, so a request sent to the wrong
    // service would leave no entry in the list of bodies. The next half swaps them.
    ServiceAddresses::game = service.Url(), ServiceAddresses::data = nobody;
    NetManager::instance->RequestShareHit("a b", "c&d", "é", [&](const std::string&) { ++answers; });
    ASSERT_TRUE(WaitFor([&] { return answers == 1; }));
    ServiceAddresses::game = nobody, ServiceAddresses::data = service.Url();
    NetManager::instance->RequestIpGeographic([&](const std::string&) { ++answers; });
    ASSERT_TRUE(WaitFor([&] { return answers == 2; }));

    // The body is compared as one string, so the order of the fields counts too. A space becomes
    // %20 and not a plus sign, the ampersand becomes %26, and é becomes its two UTF-8 bytes,
    // %C3%A9.
    EXPECT_THAT(bodies, ElementsAre("/common/share/hit application/x-www-form-urlencoded "
                                    "app_name=vantrel_GP&open_id=a%20b&share_id=c%26d&hit_open_id=%C3%A9&expire_time="
                                    "2592000",
                                    "/common/is/ip-geographic-info application/x-www-form-urlencoded "
                                    "app_name=vantrel_GP&channel=GooglePlay&version=" +
                                        Web::Escape(GlobalConfig::AppVersion)));
}

TEST_F(NetTest, EveryKindOfFailureReachesTheFailureCallback) {
    // One more list inside another than the limit allows. It is used twice: as JSON structure,
    // where it must be refused, and inside a text, where it must pass.
    const std::string deep =
        std::string(ServiceRequest::kDeepestAnswer + 1, '[') + std::string(ServiceRequest::kDeepestAnswer + 1, ']');
    std::string answer;
    int status = 200;
    bool hang = false;
    // The handler reads the three variables above by reference at each request, so one handler
    // serves every case as long as they are set before asking.
    service.server.Post("/common/common/time", [&](const httplib::Request&, httplib::Response& response) {
        if (hang && service.Hang()) return;
        response.status = status;
        response.set_content(answer, "application/json");
    });
    Serve();

    // An HTTP error hands the body on as the text of the failure; the other failures below come
    // with no text.
    answer = "busy", status = 503;
    EXPECT_EQ(AskServerTime(), "fail:busy");
    // The padding alone is as long as the limit, and the 11 characters of JSON around it push the
    // answer over.
    answer = R"({"data":")" + std::string(ServiceRequest::kLongestAnswer, 'x') + R"("})", status = 200;
    EXPECT_EQ(AskServerTime(), "fail:");
    answer = R"({"data":)" + deep + "}";
    EXPECT_EQ(AskServerTime(), "fail:");
    answer = R"({"data":")" + deep + R"("})";  // brackets in a text are only letters
    EXPECT_EQ(AskServerTime(), "ok:" + answer);

    hang = true;
    const double start = WallSeconds();
    EXPECT_EQ(AskServerTime(), "fail:");
    // The elapsed time shows that the request's own time limit ended the wait, neither an early
    // failure nor the server letting go.
    EXPECT_NEAR(WallSeconds() - start, ServiceRequest::kTimeoutSeconds, 1);

    ServiceAddresses::game = "http://127.0.0.1:" + std::to_string(ClosedPort());
    EXPECT_EQ(AskServerTime(), "fail:");
}

TEST_F(NetTest, WithoutAServiceARequestFailsAtOnce) {
    std::string outcome;
    // There is no wait here: the failure callback has to run before the request returns. The
    // success callback is null.
    NetManager::instance->RequestServerTime(nullptr, [&](const std::string& text) { outcome = "fail:" + text; });
    EXPECT_EQ(outcome, "fail:");
}

TEST_F(NetTest, TheDepthOfAnAnswerCountsOnlyItsBrackets) {
    // The depth is the largest number of brackets open at once. The third text reaches 3 with the
    // outer object, the inner object and the list. In the fifth, the escaped quote does not end
    // the text, so its three brackets do not count. In the last, surplus closing brackets do not
    // take the count below zero, so the two that follow still give 2.
    const std::vector<std::pair<std::string, int>> cases{
        {"", 0},
        {"12", 0},
        {R"({"data":{"GM":1,"LEVEL_IDS":[1,2]}})", 3},
        {R"({"a":"[[[{{{"})", 1},
        {R"({"a":"\"[[[","b":[]})", 2},
        {"]]]][[", 2},
    };
    for (const auto& [json, depth] : cases) EXPECT_EQ(ServiceRequest::NestingDepth(json), depth) << json;
}

TEST_F(NetTest, TheGeneralClientSendsJsonAndHandsOnTheAnswer) {
    std::vector<std::string> seen;
    const auto note = [&](const httplib::Request& request, httplib::Response& response) {
        seen.push_back(request.method + " " + request.get_header_value("Content-Type") + " " + request.body);
        response.set_content("answer of " + request.method, "text/plain");
    };
    service.server.Get("/thing", note);
    service.server.Post("/thing", note);
    service.Start();

    std::vector<std::optional<std::string>> answers;
    const auto keep = [&](const std::optional<std::string>& text) { answers.push_back(text); };
    HttpManager::instance().SendGet(service.Url() + "/thing", keep);
    // Waiting for the first answer before sending the second request fixes the order of both
    // lists.
    ASSERT_TRUE(WaitFor([&] { return answers.size() == 1; }));
    HttpManager::instance().SendPost(service.Url() + "/thing", {{"level", 3}, {"name", "Ann"}}, keep, 5);
    ASSERT_TRUE(WaitFor([&] { return answers.size() == 2; }));

    EXPECT_THAT(answers, ElementsAre("answer of GET", "answer of POST"));
    // The GET carries the content type as well but no body, hence the space at the end of its
    // entry.
    EXPECT_THAT(seen, ElementsAre("GET application/json;charset=UTF-8 ",
                                  R"(POST application/json;charset=UTF-8 {"level":3,"name":"Ann"})"));
}

TEST_F(NetTest, TheGeneralClientGivesNothingForAnErrorARefusalOrATimeOut) {
    service.server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
        response.status = 404;
        response.set_content("no such page", "text/plain");
    });
    service.server.Post("/slow", [this](const httplib::Request&, httplib::Response& response) {
        service.Hang();
        response.set_content("too late", "text/plain");
    });
    service.Start();

    std::vector<std::optional<std::string>> answers;
    const auto keep = [&](const std::optional<std::string>& text) { answers.push_back(text); };
    HttpManager::instance().SendGet(service.Url() + "/missing", keep);
    HttpManager::instance().SendGet("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", keep);
    const double start = WallSeconds();
    // The server holds this request back, so only the limit of 1 given here can end it in time for
    // the bound of 3 seconds below.
    HttpManager::instance().SendPost(service.Url() + "/slow", nullptr, keep, 1);
    ASSERT_TRUE(WaitFor([&] { return answers.size() == 3; }));

    EXPECT_LT(WallSeconds() - start, 3);
    EXPECT_THAT(answers, ElementsAre(std::nullopt, std::nullopt, std::nullopt));
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("api异常=HTTP 404")));
}

}  // namespace
