/*
 * Loads a level from its config row to the moment play can start. LoadLevel cancels the load
 * before it and starts LoadLevelIEn, which clears the old level, instantiates the template, deals
 * colours to the screws, sets up plates and blocks, and then announces the level. The steps lean
 * on each other: the screws need their colours before they are sorted by colour, and the blocks
 * need their looks before one of them is picked for the puzzle piece. PreLoadAsset runs beside
 * this and holds nothing up.
 */
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "foundation/assets/ResLoader.h"
#include "foundation/core/Logging.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/settings/GlobalConfig.h"
#include "foundation/tables/ConfigData.h"
#include "foundation/util/Chance.h"
#include "gameplay/level/loading/ColourSequence.h"
#include "gameplay/level/physics/CubeObj.h"
#include "gameplay/level/physics/ItemObj.h"
#include "gameplay/level/rules/LevelManager.h"
#include "gameplay/progress/LevelController.h"
#include "gameplay/startup/GameManager.h"
#include "platform/analytics/GameTrackEvent.h"
#include "ui/pages/UIManager.h"

namespace {

/// "ignored|level scale|..." gives the level scale; what follows it no feature reads.
float LevelScaleOf(const std::string& infoScale) {
    // "0|1.5|2" gives 1.5; a text without a bar, or with something other than a number after it,
    // gives 1.
    const std::vector<std::string> parts = Text::Split(infoScale, '|');
    return parts.size() > 1 ? Text::ParseNumber<float>(parts[1]).value_or(1) : 1;
}

std::vector<MatchColorType> Palette(const Game_LevelCfg& row) {
    std::vector<MatchColorType> palette;
    for (const int colour : row.match_colors) palette.push_back(static_cast<MatchColorType>(colour));
    return palette;
}

std::vector<int> ColourNumbers(const std::vector<MatchColorType>& colours) {
    std::vector<int> numbers;
    for (const MatchColorType colour : colours) numbers.push_back(static_cast<int>(colour));
    return numbers;
}

}  // namespace

void LevelManager::InitLevelMgr() { MarkMatchObjsChildPostion(); }

void LevelManager::LoadLevel() {
    StopTasks();
    // On the frame loop rather than on this component, so that stopping the level's own tasks leaves it alone.
    // A load still running holds the cover open; the load that replaces it opens its own.
    if (loading_.IsRunning()) Pages().CloseLoadingScene();
    loading_.Cancel();
    // The number goes up with each load, so a template that arrives for an earlier load can be
    // told apart and dropped.
    loading_ = Tasks::Start(nullptr, LoadLevelIEn(++loadNumber_));
    GameTrackEvent::TrackEvent("Level_start", {{"level_id", LevelController::instance().LevelId()}});
    if (top && top->Child(0)) top->Child(0)->SetActive(true);
}

Task LevelManager::LoadLevelIEn(int loadNumber) {
    Pages().OpenLoadingScene();
    ClearAllObj();
    // CubeObj::Init lets a block fall when it has no entry here, so the last level's entries go
    // before the new model exists.
    CubeObj::ClearDic();
    ResetMatchObjsPos();
    ResetRotate();
    if (prop2Effect) prop2Effect->SetActive(false);
    ClearBoxes();
    frameActionQueue.clear();

    levelCfg = GlobalConfig::GetLevelCfg(LevelController::instance().GetRealLevId());
    // Without a row there is nothing to build; the cover opened above has to be closed on this way
    // out too.
    if (!levelCfg) {
        Pages().CloseLoadingScene();
        co_return;
    }
    const Game_LevelCfg& row = *levelCfg;
    if (row.info_angle.size() >= 3) model->SetLocalEuler({row.info_angle[0], row.info_angle[1], row.info_angle[2]});
    GlobalConfig::Level_RotateStrength = row.rotate_strength;
    GlobalConfig::ClearMatchSlot();
    ResLoader::LoadBg(row.bg_path, WhileAlive([this](const std::shared_ptr<Sprite>& sprite) {
                          if (mainCamera) mainCamera->backdrop = sprite;
                      }));
    levelScale = LevelScaleOf(row.info_scale);
    isPlayScale = false;
    // The answer may come after the level manager is gone or another load has begun; the first is
    // caught by WhileAlive, the second by the number.
    ResLoader::LoadLevel(row.template_path, WhileAlive([this, loadNumber](const std::shared_ptr<Template>& level) {
                             if (!level || loadNumber != loadNumber_) return;
                             levelObj = level->Instantiate(model);
                             levelObj->SetLocalPosition(Vec3(0));
                             levelObj->SetLocalScale(levelScale);
                             levelObj->SetLocalRotation(kNoRotation);
                             modelScale = levelScale;
                             modelScaleStep = GlobalConfig::Scale_Info.at(0);
                             scaleSpeed = GlobalConfig::Scale_Info.at(1);
                         }));
    // Everything below reads the instantiated model, so the load waits here for the callback above
    // to set it.
    co_await Until([this] { return static_cast<bool>(levelObj); });

    // The time is sent once: the -1 keeps later loads from reporting again until a new start time
    // is set.
    if (GlobalConfig::LastLoadingTime_ShowLevel > 0) {
        GameTrackEvent::TrackEvent(
            "Time_level", {{"time", static_cast<float>(Time::RealNow()) - GlobalConfig::LastLoadingTime_ShowLevel}});
        GlobalConfig::LastLoadingTime_ShowLevel = -1;
    }
    // Not awaited, so fetching the next level does not hold the cover over this one.
    Tasks::Start(nullptr, PreLoadAsset());
    itemObjs = levelObj->GetAllInChildren<ItemObj>();
    // Works through itemObjs, and so has to follow the line that fills it.
    ColourScrews();

    colorNailDid.Clear();
    int screws = 0;
    for (const Ref<ItemObj>& item : itemObjs) {
        item->SetMat(row);
        // This Init has to follow the dealing of colours: in the fixed case ColourScrews has
        // already called the other Init, and this one sets the screw lists afresh and registers
        // the plate for events.
        item->Init();
        for (const Ref<NailObj>& nail : item->nailObjs) {
            // Files the screw under the colour it has now, which is why the colours are dealt
            // first.
            colorNailDid.TryAddNailObj(nail);
            GlobalConfig::EnqueueMatchSlot(nail->ColorType, nail->ShapeType);
            ++screws;
        }
    }
    std::string order = "目标盒子颜色顺序：";
    for (const MatchColorType colour : LevelGlobal::MatchColorList) order += EnumName(colour) + ",";
    LogManager::LogWarning(order);

    const std::vector<Ref<CubeObj>> cubes = levelObj->GetAllInChildren<CubeObj>();
    for (const Ref<CubeObj>& cube : cubes) {
        // Blocks look up their pins here, so the pins must be in CubeObj::Dic by now; a block
        // without an entry falls.
        cube->Init();
        cube->SetMat(BlockMaterials(row), row);
    }
    // Comes after the blocks have their theme, so that the puzzle material replaces the theme's
    // and not the other way round.
    ChoosePuzzleCube(cubes);

    co_await InitMatchObj();
    InitSpareObj();
    isPause = isComplete = isBreakItem = false;
    NailMovingNum = 0;
    autoRotateTimer = GlobalConfig::Rotate_Info.at(3);
    LevelGlobal::InitNail(screws, maxMatchColorTypeNum, LevelGlobal::MatchColorList);
    // Set before the events go out, so that a listener that checks it finds the load complete.
    GlobalConfig::LoadComplete = true;
    Bus().Publish(EventId_Game_LevelLoaded);
    Bus().Publish(EventId_Home_UpdateProgress);

    const float distance = mainCamera ? glm::distance(mainCamera->node->Position(), levelObj->Position()) : 1;
    // Special levels are measured by their plates, other levels by their blocks: 40 blocks at a
    // distance of 20 give a rate of 2.
    const auto pieces = static_cast<float>(IsSpecialLev() ? itemObjs.size() : cubes.size());
    initrate = distance > 0 ? pieces / distance : 0;
    // A zero vector stands for a position not yet taken. The first load records where the model
    // stands; later loads put it back there, wait a frame and read it again.
    if (glm::length(initPos) == 0) {
        initPos = model->Position();
    } else {
        model->SetPosition(initPos);
        co_await NextFrame();
        initPos = model->Position();
    }
    Pages().CloseLoadingScene();
}

// Deals colours in one of two ways. With nail_random at 1 both the palette and the box order are
// shuffled and the screws draw from one pool; otherwise the boxes follow the row's order and each
// plate deals its own screws from its config.
void LevelManager::ColourScrews() {
    const Game_LevelCfg& row = *levelCfg;
    const std::vector<MatchColorType> palette = Palette(row);
    if (row.nail_random == 1) {
        // The indexes point into the shuffled palette, so index 1 can mean another colour on each
        // play.
        const std::vector<MatchColorType> shuffled = Utils::RandomSortList(palette);
        std::vector<MatchColorType> sequence =
            Utils::RandomSortList(ColourSequence::Build(shuffled, row.match_indexs, row.id));
        // Has to come after the last shuffle, which could put equal colours side by side again.
        ColourSequence::BreakRuns(sequence);
        // What was dealt, kept in the log only: the boxes' order changes from play to play.
        LogManager::Log("关卡解析配置：" + Json{{"level", row.id},
                                                {"matchColorTypeList", ColourNumbers(shuffled)},
                                                {"matchColorList", ColourNumbers(sequence)}}
                                               .dump());
        std::vector<MatchColorType> pool = ColourSequence::ScrewPool(sequence);
        LevelGlobal::InitLevel(row.id, sequence, shuffled);
        // Colours are taken from the back, where removal is cheap; the reversal makes that the
        // order of the pool.
        std::ranges::reverse(pool);
        for (const Ref<ItemObj>& item : itemObjs) {
            for (const Ref<NailObj>& nail : item->nailObjs) {
                // Three colours per box is all there is; screws beyond that number get none here.
                if (pool.empty()) break;
                nail->Init(pool.back());
                pool.pop_back();
            }
        }
        return LogManager::LogWarning("》》》关卡颜色全随机逻辑");
    }
    // Set up ahead of the plates, since ItemObj::Init asks LevelGlobal for the colours.
    LevelGlobal::InitLevel(row.id, ColourSequence::Build(palette, row.match_indexs, row.id), palette);
    for (const int id : row.nail_ids) {
        const Checked<Game_Level_ItemCfg> plate = ConfigData::game_level_item->GetById(id);
        if (!plate) continue;
        // Plates are matched by node name, and the first match wins. A name that is not in the
        // model ends the loop, so the ids after it deal nothing.
        const auto named =
            std::ranges::find(itemObjs, plate->name, [](const Ref<ItemObj>& item) { return item->node->name; });
        if (named == itemObjs.end()) {
            LogManager::LogError(fmt::format("读取ItemCfg配置错误：id:{} name:{}", plate->id, plate->name));
            break;
        }
        (*named)->Init(plate);
    }
    LogManager::LogWarning("》》》关卡颜色常规逻辑");
}

Task LevelManager::PreLoadAsset() {
    const int next = LevelController::instance().GetRealLevId() + 1;
    // Skips a level already fetched and one past the last row: with 200 rows, level 200 would ask
    // for 201 and stops here.
    if (std::ranges::count(preLoadedList, next) > 0 || next > std::ssize(GlobalConfig::LevelCfgs)) co_return;
    const Checked<Game_LevelCfg> row = ConfigData::game_level->GetById(next, false);
    if (!row) co_return;
    // Our models come with the game, so warming the cache is all there is to fetch ahead.
    const std::string key = ResLoader::TemplateKey(row->template_path);
    const auto loaded = co_await AdrResManager::Load<Template>(key);
    if (loaded) {
        // Noted only on success, so a failed fetch is tried again when the next load comes to the
        // same level.
        preLoadedList.push_back(next);
        LogManager::LogWarning("预加载关卡完毕：" + std::to_string(next));
    }
    AdrResManager::Release(key);
}
