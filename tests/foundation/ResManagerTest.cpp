/*
 * Loads local and downloaded resources through the ResManager singleton and checks its cache, its
 * reference counts and its retries. Each load names an owner and delivers through a callback, in a
 * later frame at first and at once when the path is cached. UnLoad takes an owner, not a path, and
 * gives back what that owner holds.
 */
#include "foundation/assets/ResManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "foundation/LoopbackServer.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class ResManagerTest : public EngineTest {
protected:
    ResManagerTest() {
        Assets::SetRoot(Scratch());
        // The template has to exist under the new root before a test loads it.
        std::filesystem::create_directories(Scratch() / Assets::kResourceFolder);
        WriteFile(Scratch() / Assets::kResourceFolder / "Thing.template", "{}");
    }

    /// Loads the template for an owner, keeping each copy that comes back.
    void LoadThing(int owner) {
        resources.Load<Ref<Node>>(
            "Thing", owner, [this](const Ref<Node>& copy) { copies.push_back(copy); }, ResType::SceneObject);
    }

    // Zero stands both for an entry without references and for no entry at all, so the tests ask
    // GetCache itself when the difference matters.
    int RefCount() const {
        const auto data = resources.GetCache("Thing");
        return data ? data->RefCount : 0;
    }

    ResManager& resources = ResManager::instance();
    std::vector<Ref<Node>> copies;
};

TEST_F(ResManagerTest, ACachedPathIsSharedAndCountedForEachOwner) {
    LoadThing(1);
    EXPECT_TRUE(copies.empty());
    Frames(2);
    ASSERT_EQ(copies.size(), 1u);

    LoadThing(2);  // cached, so at once
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(RefCount(), 2);
    EXPECT_TRUE(copies[0] && copies[1] && copies[0] != copies[1]) << "each look gives a new copy";

    resources.UnLoad(1);
    EXPECT_EQ(RefCount(), 1);
    // Owner 1 has nothing left to return, so a repeated unload must not take the reference of
    // owner 2. When that one goes too, the entry leaves the cache.
    resources.UnLoad(1);
    EXPECT_EQ(RefCount(), 1);
    resources.UnLoad(2);
    EXPECT_EQ(resources.GetCache("Thing"), nullptr);
}

TEST_F(ResManagerTest, OneUnloadReturnsEveryReferenceOfItsOwner) {
    LoadThing(7);
    Frames(2);
    LoadThing(7);
    LoadThing(8);
    // Owner 7 loaded twice and owner 8 once; unloading 7 takes two references at once and leaves
    // one.
    EXPECT_EQ(RefCount(), 3);
    resources.UnLoad(7);
    EXPECT_EQ(RefCount(), 1);
}

TEST_F(ResManagerTest, AMissingLocalResourceCallsBackWithNothing) {
    std::vector<bool> got;
    resources.Load<std::shared_ptr<Sprite>>(
        "Nowhere", 1, [&](const std::shared_ptr<Sprite>& sprite) { got.push_back(sprite != nullptr); },
        ResType::Sprite);
    Frames(2);
    EXPECT_THAT(got, ElementsAre(false));
}

TEST_F(ResManagerTest, ADownloadIsTriedThreeTimesBeforeItIsGivenUp) {
    const std::string picture = ReadFile(BuildFolder() / "assets/Sprites/Kit/check.png");
    // With 2, the first two requests get a 502 and the third gets the picture. With 3, all three
    // tries fail.
    int failuresFirst = 2;
    LoopbackServer web;
    web.server.Get("/picture.png", [&](const httplib::Request&, httplib::Response& response) {
        ++web.requests;
        if (web.requests > failuresFirst) return response.set_content(picture, "image/png");
        response.status = 502;
    });
    web.Start();

    std::vector<bool> got;
    const auto keep = [&](const std::shared_ptr<Sprite>& sprite) { got.push_back(sprite != nullptr); };
    resources.Load<std::shared_ptr<Sprite>>(web.Url() + "/picture.png", 1, keep, ResType::Texture);
    ASSERT_TRUE(WaitFor([&] { return !got.empty(); }));
    EXPECT_THAT(got, ElementsAre(true));
    EXPECT_EQ(web.requests, 3);

    web.requests = 0, failuresFirst = 3;
    // The query makes this a different URL from the one already loaded, while the server still
    // routes it to the same handler.
    resources.Load<std::shared_ptr<Sprite>>(web.Url() + "/picture.png?again", 1, keep, ResType::Texture);
    ASSERT_TRUE(WaitFor([&] { return web.requests == 3; }));
    Wait(0.5);
    // Giving up on a download does not call back, unlike a missing local resource: the list still
    // holds only the result of the first load.
    EXPECT_THAT(got, ElementsAre(true));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Load Remot Resource Error URL =" + web.Url())));
}

}  // namespace
