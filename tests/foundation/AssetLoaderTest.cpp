/*
 * Exercises the asset loaders against small files written into a scratch folder: the queue and
 * reference counts of AdrResManager, then the level, gift, material and background loads of
 * ResLoader. A test puts its files, makes requests, and lets Frames run the pending loads.
 * Callbacks append to one shared list, so its order shows who was answered and when. Checks made
 * before Frames tell an immediate answer from a queued one, which makes the place of each Frames
 * call part of the test.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/scene/Scene.h"
#include "foundation/assets/AdrResManager.h"
#include "foundation/assets/ResLoader.h"
#include "foundation/tables/ConfigData.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// The loaders over a folder of assets that each test writes itself.
class AssetLoaderTest : public EngineTest {
protected:
    // Loads look in the same folder that Put writes to, so a key that was not put is a missing
    // asset.
    AssetLoaderTest() { Assets::SetRoot(Scratch()); }

    // The parent folders are created first because writing a file does not create them. The
    // default content, an empty JSON object, is enough for the text and template assets used here.
    void Put(const std::string& key, const std::string& content = "{}") const {
        std::filesystem::create_directories((Scratch() / key).parent_path());
        WriteFile(Scratch() / key, content);
    }

    /// A callback that notes the name of what it got, or "null".
    AdrResManager::Callback Note(const std::string& who) {
        // The name noted is the file's stem, so caller 1 receiving c.txt leaves "1:c". The
        // callback holds the fixture's pointer and must not run after the test has ended.
        return [this, who](const std::shared_ptr<Asset>& asset) {
            heard.push_back(who + ":" + (asset ? asset->name : "null"));
        };
    }

    // Entries stand in the order in which the callbacks ran, across all loaders that a test uses.
    std::vector<std::string> heard;
};

const std::string kA = "Assets/Adr/Config/a.txt", kB = "Assets/Adr/Config/b.txt", kC = "Assets/Adr/Config/c.txt";

// The requests come as c, a, c, b. The second one for c joins the first instead of queuing behind
// a, so callers 1 and 3 are both answered before caller 2, and c ends with two references, one for
// each request.
TEST_F(AssetLoaderTest, KeysLoadOneAtATimeInRequestOrderAndEachServesAllItsCallers) {
    for (const std::string& key : {kA, kB, kC}) Put(key);
    AdrResManager::LoadAssetAsync(kC, Note("1"));
    AdrResManager::LoadAssetAsync(kA, Note("2"));
    AdrResManager::LoadAssetAsync(kC, Note("3"));
    AdrResManager::LoadAssetAsync(kB, Note("4"));
    EXPECT_THAT(heard, IsEmpty());

    Frames();
    EXPECT_THAT(heard, ElementsAre("1:c", "3:c", "2:a", "4:b"));
    EXPECT_EQ(AdrResManager::ResCount(kC), 2);

    // A cached key calls back before the request returns.
    AdrResManager::LoadAssetAsync(kA, Note("5"));
    EXPECT_EQ(heard.back(), "5:a");
    // An answer from the cache takes a reference as well: one from the queued load and one from
    // this request.
    EXPECT_EQ(AdrResManager::ResCount(kA), 2);
}

// The inner request for a is answered inside the outer callback, before that callback adds
// "first". The one for b has to wait its turn in the queue, so it comes last.
TEST_F(AssetLoaderTest, ACallbackThatAsksAgainIsServedFromTheCacheAndQueuesOtherKeys) {
    Put(kA), Put(kB);
    AdrResManager::LoadAssetAsync(kA, [this](const std::shared_ptr<Asset>&) {
        AdrResManager::LoadAssetAsync(kA, Note("again"));
        AdrResManager::LoadAssetAsync(kB, Note("other"));
        heard.emplace_back("first");
    });
    Frames();
    EXPECT_THAT(heard, ElementsAre("again:a", "first", "other:b"));
}

TEST_F(AssetLoaderTest, AFailedLoadCallsNobodyAndTheQueueGoesOn) {
    Put(kB);
    AdrResManager::LoadAssetAsync(kA, Note("missing"));
    AdrResManager::LoadAssetAsync(kB, Note("there"));
    Frames(3);
    // The failed caller is not even told null, or "missing:null" would be in the list. The error
    // log is the only sign of the failure.
    EXPECT_THAT(heard, ElementsAre("there:b"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Can't find " + kA + " ResObj,Please check the address"));

    // A later request tries again.
    Put(kA);
    AdrResManager::LoadAssetAsync(kA, Note("later"));
    Frames();
    EXPECT_THAT(heard, ElementsAre("there:b", "later:a"));
}

// References are counted per request, even for one without a callback. Two requests give 2, two
// releases bring it to 0, and a third release leaves it at 0 instead of going below.
TEST_F(AssetLoaderTest, EachReleaseReturnsOneReferenceAndTheLastForgetsTheKey) {
    Put(kA);
    AdrResManager::LoadAssetAsync(kA, nullptr);
    AdrResManager::Release(kA);  // still pending, so nothing to return
    AdrResManager::LoadAssetAsync(kA, nullptr);
    Frames();
    ASSERT_EQ(AdrResManager::ResCount(kA), 2);

    AdrResManager::Release(kA);
    EXPECT_EQ(AdrResManager::ResCount(kA), 1);
    AdrResManager::Release(kA);
    AdrResManager::Release(kA);
    EXPECT_EQ(AdrResManager::ResCount(kA), 0);

    // Forgotten, so the next request loads anew.
    AdrResManager::LoadAssetAsync(kA, Note("anew"));
    // Still empty right after the request, which proves that the asset no longer came from the
    // cache.
    EXPECT_THAT(heard, IsEmpty());
    Frames();
    EXPECT_THAT(heard, ElementsAre("anew:a"));
}

// Unlike a callback, an awaited load resumes on failure too, with null, so all three results
// arrive. Asking for a text asset as a template gives null without an error; only the missing file
// is reported.
TEST_F(AssetLoaderTest, TheAwaitableFormGivesNothingForAnotherKindOrAFailure) {
    Put(kA);
    std::vector<bool> got;
    self.Run([&]() -> Task {
        got.push_back(co_await AdrResManager::Load<TextAsset>(kA) != nullptr);
        got.push_back(co_await AdrResManager::Load<Template>(kA) != nullptr);
        got.push_back(co_await AdrResManager::Load<TextAsset>(kB) != nullptr);
    });
    Frames(5);
    EXPECT_THAT(got, ElementsAre(true, false, false));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(kB)));
}

TEST_F(AssetLoaderTest, ASceneReplacesTheCurrentOneAndTheLatestRequestIsAnswered) {
    Put("Scenes/Blank.template"), Put("Scenes/Other.template");
    std::vector<std::string> loaded;
    AdrResManager::LoadAsyncScene("Nowhere", [&](const std::string& name) { loaded.push_back(name); });
    // An unknown scene is reported within the call itself, before any frame has run, and its
    // callback stays unused.
    EXPECT_THAT(TakeErrors(), ElementsAre("Can't Load Scene,Please check key Nowhere "));
    AdrResManager::LoadAsyncScene("Other", [&](const std::string& name) { loaded.push_back("first " + name); });
    AdrResManager::LoadAsyncScene("Blank", [&](const std::string& name) { loaded.push_back("second " + name); });
    Frames(3);
    // Both scenes exist, yet the request for Blank displaces the one for Other, whose callback is
    // dropped.
    EXPECT_THAT(loaded, ElementsAre("second Blank"));
    EXPECT_EQ(Scene::CurrentName(), "Blank");
}

// ResLoader holds one level model at a time. Asking for the same level again drops its only
// reference first, so the count returns to 1 rather than rising to 2; asking for another level
// leaves the old key at 0.
TEST_F(AssetLoaderTest, ALevelModelReleasesTheOneHeldBefore) {
    const std::string first = ResLoader::TemplateKey("Levels/One"), second = ResLoader::TemplateKey("Levels/Two");
    EXPECT_EQ(first, "Assets/Adr/Template/Levels/One.template");
    Put(first), Put(second);
    const auto noted = [this](const std::shared_ptr<Template>& model) { heard.emplace_back(model ? "model" : "null"); };

    ResLoader::LoadLevel("Levels/One", noted);
    Frames();
    ResLoader::LoadLevel("Levels/One", noted);
    EXPECT_THAT(heard, ElementsAre("model"));  // released first, so loaded anew
    Frames();
    EXPECT_EQ(AdrResManager::ResCount(first), 1);

    ResLoader::LoadLevel("Levels/Two", noted);
    Frames();
    EXPECT_EQ(AdrResManager::ResCount(first), 0);
    EXPECT_EQ(AdrResManager::ResCount(second), 1);
    EXPECT_THAT(heard, ElementsAre("model", "model", "model"));
}

TEST_F(AssetLoaderTest, AGiftBottomWithoutATemplateCallsBackWithNothingAtOnce) {
    Put("Assets/Adr/Template/UI/GiftPack/Bottom/GiftBottomShort.template");
    const auto noted = [this](const std::shared_ptr<Template>& made) { heard.emplace_back(made ? "bottom" : "null"); };
    ResLoader::LoadGiftBottom(GiftBottomType::None, noted);
    // Checked before any frame runs: a type without a template answers null within the call,
    // whereas the Short one below needs a load.
    EXPECT_THAT(heard, ElementsAre("null"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Res - 找不到None类型预制体！")));

    ResLoader::LoadGiftBottom(GiftBottomType::Short, noted);
    Frames();
    EXPECT_THAT(heard, ElementsAre("null", "bottom"));
}

TEST_F(AssetLoaderTest, TheLevelMaterialsCallBackOnceAllHaveArrivedAndARepeatedNameLoadsOnce) {
    for (const char* name : {"Box/box_red", "Box/box_blue", "Ban/ban_red", "Ban/ban_muwenA"}) {
        Put(std::string("Assets/Adr/Material/") + name + ".mat", R"({"gloss": 0.5})");
    }
    // The game's own constants, with material lists of the test's.
    Json rows = ParseJson(ReadFile(ProjectFolder() / "data/Game_ConstCfg.json"))["game_const"];
    // Both lists are replaced on every call, so the rows can be reused for the empty case further
    // down.
    const auto withMaterials = [&](const Json& box, const Json& board) {
        rows[0]["boxMat_info"] = box;
        rows[0]["boardMat_info"] = board;
        return rows;
    };
    Game_ConstCfgReader constants;
    // Five names are listed, but red appears in both lists and gone has no file, which leaves red,
    // blue and muwenA: three materials. The box list wins the shared name, so ban_red is never
    // referenced.
    constants.Load(withMaterials({"red", "blue", "gone"}, {"muwenA", "red"}));
    ConfigData::game_const = &constants;

    std::vector<size_t> materialsAtCallback;
    // Records the size at the moment of the call, so an early callback would show a smaller number
    // than 3. The missing material must not hold the callback back.
    ResLoader::LoadBoxMaterial([&] { materialsAtCallback.push_back(ResLoader::levMats().size()); });
    Frames(6);
    EXPECT_THAT(materialsAtCallback, ElementsAre(3));
    EXPECT_THAT(ResLoader::levMats(), testing::Contains(testing::Key("muwenA")));
    EXPECT_EQ(AdrResManager::ResCount("Assets/Adr/Material/Ban/ban_red.mat"), 0);
    EXPECT_EQ(AdrResManager::ResCount("Assets/Adr/Material/Box/box_red.mat"), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("box_gone.mat")));

    // With nothing to load, at once.
    constants.Load(withMaterials(Json::array(), Json::array()));
    // The 0 pushed here is only a mark that the callback ran, not a count of materials.
    ResLoader::LoadBoxMaterial([&] { materialsAtCallback.push_back(0); });
    EXPECT_THAT(materialsAtCallback, ElementsAre(3, 0));
    // The reader is a local of this test, so the global pointer must be cleared before it goes out
    // of scope.
    ConfigData::game_const = nullptr;
}

TEST_F(AssetLoaderTest, ABackgroundAnswersOnlyItsLatestRequest) {
    // A real picture is needed, as the default content of Put could not be decoded into a sprite.
    const std::string picture = ReadFile(BuildFolder() / "assets/Sprites/Kit/check.png");
    Put("Assets/Adr/Texture/Bg/day.jpg", picture);
    Put("Assets/Adr/Texture/Bg/night.jpg", picture);
    const auto noted = [this](const std::string& who) {
        return [this, who](const std::shared_ptr<Sprite>& sprite) {
            heard.push_back(who + (sprite ? ":sprite" : ":null"));
        };
    };
    ResLoader::LoadBg("day", noted("day"));
    ResLoader::LoadBg("night", noted("night"));
    Frames(2);
    // The request for night overtakes the one for day before a frame has run, so day is never
    // answered, though its file exists.
    EXPECT_THAT(heard, ElementsAre("night:sprite"));

    ResLoader::LoadBg("none", noted("none"));
    Frames(2);
    // A missing background leaves the list unchanged: its callback is not called, not even with
    // null.
    EXPECT_THAT(heard, ElementsAre("night:sprite"));
}

}  // namespace
