#pragma once

#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/scene/Template.h"
#include "foundation/assets/AdrResManager.h"
#include "foundation/tables/ShopRows.h"

/// The catalogue of asset keys. Each operation calls back as AdrResManager does, with nothing for the wrong kind.
namespace ResLoader {

template <class T>
using Callback = std::function<void(const std::shared_ptr<T>&)>;

/// The key of the template at a path such as "UI/Home/UIHomePage".
std::string TemplateKey(const std::string& path);

void LoadSpriteAtlasBox(Callback<SpriteAtlas> cb);
void LoadSpriteAtlasCollect(Callback<SpriteAtlas> cb);
void LoadSpriteAtlasIcon2(Callback<SpriteAtlas> cb);
void LoadSpriteAtlasSkin(Callback<SpriteAtlas> cb);
void LoadSpriteAtlasItemProp(Callback<SpriteAtlas> cb);
void LoadSpriteAtlasReward(Callback<SpriteAtlas> cb);
void LoadSpriteAtlasShop(Callback<SpriteAtlas> cb);
void LoadSpritePassTrend(Callback<SpriteAtlas> cb);
void LoadSpriteAtlasBuild(Callback<SpriteAtlas> cb);
void ReleaseSpriteAtlasSkin();

/// Releases the model that was loaded before.
void LoadLevel(const std::string& name, Callback<Template> cb);
void LoadLevelMgr(Callback<Template> cb);
void LoadMatchObj(Callback<Template> cb);
void LoadBuildHomeMgr(Callback<Template> cb);
void LoadBuildHomeItem(const std::string& name, Callback<Template> cb);
/// Calls back with nothing for a type without a template, and for a load that fails.
void LoadGiftBottom(GiftBottomType bottomType, Callback<Template> cb);
void Load3DRole(const std::string& name, Callback<Template> cb);
void Release3DRole(const std::string& name);

void LoadAudio(const std::string& AudioName, Callback<AudioClip> cb);
/// Outside the queue and the counts. Only the latest request is answered.
void LoadBg(const std::string& pathName, Callback<Sprite> cb);

void LoadBoardRandomMaterial(Callback<Material> cb);
/// Fills `levMats` with the materials that the constants table lists, and calls back when every load has ended.
void LoadBoxMaterial(Action cb);
/// By the name in the table, without "box_" or "ban_".
std::map<std::string, std::shared_ptr<Material>>& levMats();

}  // namespace ResLoader
