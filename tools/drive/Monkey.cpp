#include "drive/Monkey.h"

#include "drive/LevelSight.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/core/Names.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "gameplay/level/loading/LevelStage.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/HostSheet.h"
#include "ui/pages/UIManager.h"

namespace {

constexpr int64_t kFinger = 1, kSecondFinger = 2;
/// One input in so many, while a level is being played, hands the level to the careful bot.
constexpr int kCarefulPlay = 150;
constexpr int64_t kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
/// The clock's jumps, in seconds: a few minutes, past the next hour and day, a week, and back a little or a day.
constexpr std::array<int64_t, 7> kJumps{5 * kMinute, kHour + 1, kDay, 3 * kDay, 7 * kDay, -10 * kMinute, -kDay};
/// What a player's fingers type into a name field: digits, marks, another script, and markup.
constexpr std::array<const char*, 3> kTyped{"7", "螺丝 <b>é", "        "};

Vec2 Anywhere(Dice& dice) { return Screen::Size() * Vec2{dice.Range(0.0f, 1.0f), dice.Range(0.0f, 1.0f)}; }

/// The nodes that a tap at their middle would reach now.
std::vector<Node*> Pressable() {
    std::vector<Node*> found;
    const bool blocked = EventSystem::IsBlocked();
    for (const Canvas::Item& item : Canvas::Targets()) {
        const Vec2 middle = Canvas::ScreenRect(*item.target).Center();
        if (middle.x < 0 || middle.y < 0 || middle.x > Screen::Width() || middle.y > Screen::Height()) continue;
        const Canvas::Item hit = Canvas::Hit(middle);
        if (hit.target == item.target && (!blocked || hit.ignoresInputBlock)) found.push_back(item.target);
    }
    return found;
}

/// A level is loaded and being played, with no page over it.
bool InALevel() {
    const std::vector<Ref<UIBase>> shown = Pages().ShownPages();
    return LevelManager::instance && !LevelManager::instance->isPause && !shown.empty() &&
           shown.back()->UiData->ClassName == UIConfig::UIGamePage;
}

/// The pages that show, lowest first, and the host's sheet.
std::string ShownPages() {
    std::string names;
    for (const Ref<UIBase>& page : Pages().ShownPages()) names += page->UiData->ClassName + " ";
    if (HostSheet::Shown()) names += HostSheet::kNodeName;
    return names;
}

}  // namespace

void Monkey::Play(int64_t inputs) {
    for (const int64_t end = played_ + inputs; played_ < end; ++played_) {
        PlayOne();
        Check();
    }
    driver_.DeliverInput();
    Check();
}

void Monkey::PlayOne() {
    // While a level is being played, half the inputs go to its screws, so that levels are lost; now and then a
    // careful player takes over until it ends, so that levels are won and what follows a win is reached too.
    if (InALevel() && dice_.Range(0, kCarefulPlay) == 0) {
        lastInput_ = "a careful play of the level";
        driver_.Execute("play");
        return;
    }
    if (InALevel() && dice_.Range(0, 2) == 0 && TapAScrew()) return;
    // The rest, in a hundred: 35 taps on a button, 15 on a screw (clicks anywhere when none shows), 22 clicks
    // anywhere, 9 drags, 2 long presses, 3 pinches, 2 turns of the wheel, 3 back keys, 1 typing, 4 waits, 2 jumps of
    // the clock and 2 new answers of the host.
    const int kind = dice_.Range(0, 100);
    if (kind < 35) return TapAButton();
    if (kind < 50 && TapAScrew()) return;
    const Vec2 at = Anywhere(dice_);
    lastInput_ = fmt::format("at {:.0f} {:.0f}: ", at.x, at.y);
    if (kind < 72) {
        lastInput_ += "click";
        driver_.Click(at);
    } else if (kind < 81) {
        lastInput_ += "drag";
        driver_.Drag(at, Anywhere(dice_), kind % 2 == 0);
    } else if (kind < 83) {
        lastInput_ += "long press";
        driver_.Press(at);
        driver_.Wait(dice_.Range(0.5f, 2.0f));
        driver_.Release();
    } else if (kind < 86) {
        Pinch();
    } else if (kind < 88) {
        lastInput_ = "wheel";
        Input::Wheel(dice_.Range(-3.0f, 3.0f));
        driver_.DeliverInput();
    } else if (kind < 91) {
        lastInput_ = "back";
        Input::PressKey(Input::Key::Back);
        driver_.DeliverInput();
        driver_.Frame();
    } else if (kind < 92) {
        lastInput_ = "typing";
        Input::Type(kTyped[static_cast<size_t>(dice_.Range(0, static_cast<int>(kTyped.size())))]);
        driver_.DeliverInput();
    } else if (kind < 96) {
        lastInput_ = "a wait";
        driver_.Wait(dice_.Range(0.0f, 3.0f));
    } else if (kind < 98) {
        JumpTheClock();
    } else {
        SwitchTheHost();
    }
}

void Monkey::TapAButton() {
    const std::vector<Node*> buttons = Pressable();
    if (buttons.empty()) {
        lastInput_ = "a wait for a button";
        return driver_.Wait(dice_.Range(0.0f, 1.0f));
    }
    Node* button = buttons[static_cast<size_t>(dice_.Range(0, static_cast<int>(buttons.size())))];
    lastInput_ = "a tap on " + button->Path();
    driver_.Click(Canvas::ScreenRect(*button).Center());
}

bool Monkey::TapAScrew() {
    if (!LevelManager::instance || EventSystem::IsBlocked()) return false;
    std::vector<Vec2> heads;
    for (const Ref<NailObj>& nail : LevelStage::AllNails()) {
        if (!nail || nail->State() != NailObjState::None) continue;
        if (const std::optional<Vec2> at = LevelSight::WhereToTap(nail)) heads.push_back(*at);
    }
    if (heads.empty()) return false;
    const Vec2 at = heads[static_cast<size_t>(dice_.Range(0, static_cast<int>(heads.size())))];
    lastInput_ = fmt::format("a tap on a screw at {:.0f} {:.0f}", at.x, at.y);
    driver_.Click(at);
    return true;
}

/// Two fingers that spread or close around a point, as a hand zooms.
void Monkey::Pinch() {
    constexpr int kFrames = 12;
    const Vec2 centre = Anywhere(dice_);
    const Vec2 reach{dice_.Range(20.0f, 200.0f), dice_.Range(-100.0f, 100.0f)};
    const float from = dice_.Range(0.2f, 1.0f), to = dice_.Range(0.2f, 1.0f);
    lastInput_ = fmt::format("a pinch at {:.0f} {:.0f}", centre.x, centre.y);
    Input::Press(kFinger, centre - reach * from);
    Input::Press(kSecondFinger, centre + reach * from);
    driver_.DeliverInput();
    for (int frame = 1; frame <= kFrames; ++frame) {
        const float spread = glm::mix(from, to, static_cast<float>(frame) / kFrames);
        Input::Move(kFinger, centre - reach * spread);
        Input::Move(kSecondFinger, centre + reach * spread);
        driver_.Frame();
    }
    Input::Release(kSecondFinger, centre + reach * to);
    Input::Release(kFinger, centre - reach * to);
    driver_.DeliverInput();
    driver_.Frame();
}

void Monkey::JumpTheClock() {
    const int64_t jump = kJumps[static_cast<size_t>(dice_.Range(0, static_cast<int>(kJumps.size())))];
    lastInput_ = fmt::format("a jump of the clock by {} s", jump);
    Clock::Set(Clock::UnixMillis() + jump * 1000);
    driver_.Frame();
}

void Monkey::SwitchTheHost() {
    const Ref<DesktopHost> host = HostBridge::Current().As<DesktopHost>();
    host->adAnswer = static_cast<DesktopHost::AdAnswer>(dice_.Range(0, 4));
    host->storeAnswer = static_cast<DesktopHost::StoreAnswer>(dice_.Range(0, 3));
    lastInput_ =
        fmt::format("the host set to ads {} and store {}", EnumName(host->adAnswer), EnumName(host->storeAnswer));
}

void Monkey::Check() {
    if (const std::vector<std::string> errors = driver_.TakeErrors(); !errors.empty()) {
        Fail("an error line: " + errors.front());
    }

    const double now = Time::RealNow();
    if (!Pressable().empty()) {
        heldSince_ = -1;
    } else if (heldSince_ < 0) {
        heldSince_ = now;
    } else if (now - heldSince_ > kLongestHold) {
        Fail(fmt::format("nothing could be pressed for {:.0f} s{}", now - heldSince_,
                         EventSystem::IsBlocked() ? ", input blocked" : ""));
    }

    for (const Ref<UIBase>& page : Pages().ShownPages()) reached_.insert(page->UiData->ClassName);
    if (std::string pages = ShownPages(); pages != pages_) {
        pages_ = std::move(pages);
        pagesSince_ = played_;
    } else if (played_ - pagesSince_ > kLongestStay) {
        Fail(fmt::format("the same pages stood for {} inputs", played_ - pagesSince_));
    }
}

void Monkey::Fail(const std::string& what) const {
    std::vector<std::string> buttons;
    for (Node* button : Pressable()) buttons.push_back(button->Path());
    throw std::runtime_error(fmt::format("input {} ({}), with {}shown: {}; what could be pressed: {}", played_,
                                         lastInput_, ShownPages(), what, fmt::join(buttons, ", ")));
}
