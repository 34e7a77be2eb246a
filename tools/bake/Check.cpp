/*
 * Loads the freshly baked assets through the game's own loaders and records what does not fit
 * together as problems of the bake. The tables come first, because the checks of levels and
 * templates look things up in them. Each level, template and material is then tried separately, so
 * one bad asset does not hide the next.
 */
#include "bake/Steps.h"
#include "engine/FrameLoop.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/scene/Template.h"
#include "foundation/language/LanguageText.h"
#include "foundation/settings/GlobalConfig.h"
#include "foundation/tables/ConfigData.h"
#include "gameplay/level/pieces/NailObj.h"

namespace {

// The tables report back through a callback, so frames are stepped until it has run or the
// application quits; in that case its failure text becomes the problem.
void LoadTables() {
    bool loaded = false;
    ConfigData::Step1([&] { loaded = true; });
    while (!loaded && !Application::Get().IsQuitting()) FrameLoop::Step();
    if (!loaded) throw std::runtime_error(Application::Get().Failure());
}

void CheckTexts() {
    for (const Game_LanguageCfg& row : ConfigData::game_language->list()) {
        if (row.eng.empty() || row.chs.empty() || row.chs_t.empty()) {
            throw std::runtime_error(fmt::format("the text {} lacks a language", row.id));
        }
    }
}

// Reports the first unknown text of a template, with the path of the node that asks for it.
void CheckTemplate(const std::string& key) {
    const auto loaded = Assets::Load<Template>(key);
    for (const Ref<LanguageText>& texts : loaded->Root()->GetAllInChildren<LanguageText>(true)) {
        for (const MLanguageInfoTxt& info : texts->languageInfos) {
            if (ConfigData::game_language->GetById(info.keyID, false)) continue;
            throw std::runtime_error(fmt::format("{}: {}: there is no text {}", key, texts->node->Path(), info.keyID));
        }
    }
}

/// Every box takes three screws, so a level's model must hold three for each box of its row.
void CheckLevel(const Game_LevelCfg& level) {
    const std::string key = GlobalConfig::AdrUrl + "Template/" + level.template_path + Template::kExtension;
    const auto loaded = Assets::Load<Template>(key);
    const size_t screws = loaded->Root()->GetAllInChildren<NailObj>(true).size();
    // A row with 4 boxes needs exactly 12 screws; 11 or 13 are both refused.
    if (screws == 3 * level.match_indexs.size()) return;
    throw std::runtime_error(fmt::format("level {}: {} holds {} screws, and its {} boxes take {}", level.id, key,
                                         screws, level.match_indexs.size(), 3 * level.match_indexs.size()));
}

}  // namespace

void CheckAssets(Bakery& bakery) {
    Assets::SetRoot(bakery.AssetsFolder());
    bakery.Attempt("", LoadTables);
    // This also stops for problems of earlier steps, not just for tables that failed to load.
    if (!bakery.Problems().empty()) return;
    bakery.Attempt("", CheckTexts);
    for (const Checked<Game_LevelCfg>& level : ConfigData::game_level->GetAllNoSort()) {
        bakery.Attempt("data/Game_LevelCfg.json", [&] { CheckLevel(*level); });
    }
    for (const std::string& key : bakery.Keys()) {
        if (key.ends_with(Template::kExtension)) bakery.Attempt("", [&] { CheckTemplate(key); });
        // Nothing is kept of the material; loading it is the test, and an exception becomes the
        // problem.
        if (key.ends_with(".mat")) bakery.Attempt("", [&] { Assets::Load(key); });
    }
}
