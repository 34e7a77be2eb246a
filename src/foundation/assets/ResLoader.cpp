/*
 * Turns short names into asset keys and loads the assets by type. Except for backgrounds, loads go
 * through AdrResManager, so each delivery counts a reference until a release under the same key.
 * Backgrounds go straight to Assets, outside that count. State keeps what must outlast a call: the
 * level's key, the newest background request with its sprite, and the materials by name.
 */
#include "foundation/assets/ResLoader.h"

#include "engine/assets/Assets.h"
#include "engine/core/Immortal.h"
#include "engine/core/Random.h"
#include "foundation/settings/GlobalConfig.h"
#include "foundation/tables/ConfigData.h"

namespace ResLoader {
namespace {

struct State {
    std::string levelObjPath;
    int latestBgRequest = 0;
    std::shared_ptr<Sprite> bgSprite;
    std::map<std::string, std::shared_ptr<Material>> levMats;
};

template <class T>
void Load(const std::string& key, Callback<T> cb, Action failed = nullptr) {
    // An asset of another kind becomes null in the cast and still reaches cb. A failed load runs
    // only the failed action, so without one the caller hears nothing.
    const auto typed = [cb = std::move(cb)](const std::shared_ptr<Asset>& asset) {
        if (cb) cb(std::dynamic_pointer_cast<T>(asset));
    };
    AdrResManager::LoadAssetAsync(key, typed, std::move(failed));
}

std::string AtlasKey(const std::string& path) { return GlobalConfig::AdrUrl + path + SpriteAtlas::kExtension; }

std::string MaterialKey(const std::string& path) { return GlobalConfig::AdrUrl + "Material/" + path + ".mat"; }

const std::map<GiftBottomType, std::string>& giftBottomTemplateDic() {
    static const std::map<GiftBottomType, std::string> dic{
        {GiftBottomType::Large, TemplateKey("UI/GiftPack/Bottom/GiftBottomLarge")},
        {GiftBottomType::Short, TemplateKey("UI/GiftPack/Bottom/GiftBottomShort")},
    };
    return dic;
}

}  // namespace

// "Role/A" becomes AdrUrl, then "Template/Role/A", then the extension. Loads and releases both
// build their keys here, which keeps them matched.
std::string TemplateKey(const std::string& path) {
    return GlobalConfig::AdrUrl + "Template/" + path + Template::kExtension;
}

void LoadSpriteAtlasBox(Callback<SpriteAtlas> cb) { Load(AtlasKey("AtlasDynamic/Box"), std::move(cb)); }
void LoadSpriteAtlasCollect(Callback<SpriteAtlas> cb) { Load(AtlasKey("AtlasDynamic/Collect"), std::move(cb)); }
void LoadSpriteAtlasIcon2(Callback<SpriteAtlas> cb) { Load(AtlasKey("AtlasDynamic/Icon2"), std::move(cb)); }
void LoadSpriteAtlasSkin(Callback<SpriteAtlas> cb) { Load(AtlasKey("AtlasDynamic/Skin"), std::move(cb)); }
void LoadSpriteAtlasItemProp(Callback<SpriteAtlas> cb) { Load(AtlasKey("AtlasDynamic/PropItem"), std::move(cb)); }
void LoadSpriteAtlasReward(Callback<SpriteAtlas> cb) { Load(AtlasKey("AtlasDynamic/Reward"), std::move(cb)); }
void LoadSpriteAtlasShop(Callback<SpriteAtlas> cb) { Load(AtlasKey("AtlasDynamic/ShopItem"), std::move(cb)); }
void LoadSpritePassTrend(Callback<SpriteAtlas> cb) { Load(AtlasKey("AtlasDynamic/PassTrend"), std::move(cb)); }
void LoadSpriteAtlasBuild(Callback<SpriteAtlas> cb) { Load(AtlasKey("Atlas/Build"), std::move(cb)); }
// Gives back one reference, not all. The path must equal the one in LoadSpriteAtlasSkin, since
// Release passes over a key it does not know.
void ReleaseSpriteAtlasSkin() { AdrResManager::Release(AtlasKey("AtlasDynamic/Skin")); }

void LoadLevel(const std::string& name, Callback<Template> cb) {
    std::string& held = Immortal<State>().levelObjPath;
    // The new key is stored as the old one is released, so one level is held at a time. Asking
    // again for a level with a single reference forgets it first and then loads it afresh.
    AdrResManager::Release(std::exchange(held, TemplateKey(name)));
    Load(TemplateKey(name), std::move(cb));
}

void LoadLevelMgr(Callback<Template> cb) { Load(TemplateKey("LevelManager"), std::move(cb)); }
void LoadMatchObj(Callback<Template> cb) { Load(TemplateKey("Levels/Match/MatchObj"), std::move(cb)); }
void LoadBuildHomeMgr(Callback<Template> cb) { Load(TemplateKey("BuildHomeManager"), std::move(cb)); }
void LoadBuildHomeItem(const std::string& name, Callback<Template> cb) {
    Load(TemplateKey("BuildHome/" + name), std::move(cb));
}
void Load3DRole(const std::string& name, Callback<Template> cb) { Load(TemplateKey("Role/" + name), std::move(cb)); }
void Release3DRole(const std::string& name) { AdrResManager::Release(TemplateKey("Role/" + name)); }

void LoadGiftBottom(GiftBottomType bottomType, Callback<Template> cb) {
    // Holds its own copy of cb, because cb is moved away when the type is found. The caller gets
    // null for an unknown type and for a failed load alike, where LoadAudio would stay silent on
    // failure.
    const Action giveNothing = [cb] {
        if (cb) cb(nullptr);
    };
    if (const auto found = giftBottomTemplateDic().find(bottomType); found != giftBottomTemplateDic().end()) {
        return Load(found->second, std::move(cb), giveNothing);
    }
    FerolinLogger::LogError("Res", fmt::format("找不到{}类型预制体！", EnumName(bottomType)));
    giveNothing();
}

void LoadAudio(const std::string& AudioName, Callback<AudioClip> cb) {
    Load(GlobalConfig::AudioUrl + AudioName + ".ogg", std::move(cb));
}

void LoadBg(const std::string& pathName, Callback<Sprite> cb) {
    const std::string key = GlobalConfig::AdrUrl + "Texture/Bg/" + pathName + ".jpg";
    // Each request takes the next number, and only the newest may set the background. If request 1
    // ends after request 2 was made, 1 differs from 2, so its sprite is dropped and its callback
    // is not called.
    const int request = ++Immortal<State>().latestBgRequest;
    Assets::LoadAsync(key, [request, cb = std::move(cb)](const std::shared_ptr<Asset>& asset) {
        State& state = Immortal<State>();
        // A failed load keeps the present sprite, and the caller is not called back.
        if (!asset) return LogManager::LogWarning("背景家装失败：Failed");
        if (request != state.latestBgRequest) return;
        // This pointer keeps the sprite alive, as no reference is counted for it; the next
        // background replaces it.
        state.bgSprite = std::dynamic_pointer_cast<Sprite>(asset);
        if (cb) cb(state.bgSprite);
    });
}

void LoadBoardRandomMaterial(Callback<Material> cb) {
    constexpr std::array BoardMaterial{"ban_muwenA", "ban_muwenB", "ban_muwenC"};
    // The upper bound is left out, so the index is 0, 1 or 2. Index 1 gives
    // "Material/Ban/ban_muwenB.mat" after AdrUrl.
    Load(MaterialKey(std::string("Ban/") + BoardMaterial[Random::Range(0, int{BoardMaterial.size()})]), std::move(cb));
}

// Requests every material named in the constants row and runs cb once, after the last request has
// ended, whether it loaded or failed.
void LoadBoxMaterial(Action cb) {
    const auto constants = ConfigData::game_const->GetById(1);
    OrderedMap<std::string> keys;
    for (const std::string& name : constants->boxMat_info) keys[name] = MaterialKey("Box/box_" + name);
    for (const std::string& name : constants->boardMat_info) {
        // Materials are stored by bare name, so a name in both lists can have one entry only, and
        // the box material takes it.
        if (!keys.contains(name)) keys[name] = MaterialKey("Ban/ban_" + name);
    }

    // The count starts one above the number of keys, and the call at the end of the function takes
    // that one off. With no keys it goes from 1 to 0 and cb still runs; with three it starts at 4.
    // It sits behind a shared pointer so that all copies of the action lower the same number.
    const Action oneEnded = [left = std::make_shared<size_t>(keys.size() + 1), cb = std::move(cb)] {
        if (--*left == 0 && cb) cb();
    };
    for (const auto& [name, key] : keys) {
        // An asset of another kind stores null under its name, while a failed load leaves the
        // entry as it was. Both lower the count.
        const auto keep = [name, oneEnded](const std::shared_ptr<Material>& material) {
            levMats()[name] = material;
            oneEnded();
        };
        // The type is spelled out because it cannot be deduced from a lambda.
        Load<Material>(key, keep, oneEnded);
    }
    oneEnded();
}

// Returns the live map, not a copy: names appear as their loads end, so a reader may meet a
// missing name before LoadBoxMaterial calls back.
std::map<std::string, std::shared_ptr<Material>>& levMats() { return Immortal<State>().levMats; }

}  // namespace ResLoader
