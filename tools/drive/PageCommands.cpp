#include "drive/PageCommands.h"

#include "drive/Driver.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "engine/core/Text.h"
#include "engine/scene/Scene.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/HostSheet.h"
#include "ui/pages/UIManager.h"

namespace {

using Arguments = Driver::Arguments;

/// A page by its class name, or another root by its own.
Ref<Node> ShownRoot(const std::string& name) {
    for (const Ref<UIBase>& page : Pages().ShownPages()) {
        if (page->UiData->ClassName == name) return page->node;
    }
    const Ref<Node> root = Scene::FindRoot(name);
    return root && root->IsActiveInHierarchy() ? root : nullptr;
}

/// The active children, by the names that paths give them.
std::vector<std::pair<std::string, Ref<Node>>> NamedChildren(const Node& parent) {
    std::vector<std::pair<std::string, Ref<Node>>> children;
    std::map<std::string, int> seen;
    for (const Ref<Node>& child : parent.Children()) {
        if (!child->IsActive()) continue;
        const int number = ++seen[child->name];
        children.emplace_back(number == 1 ? child->name : fmt::format("{}#{}", child->name, number), child);
    }
    return children;
}

void Describe(const Node& parent, const std::string& prefix, Json& nodes) {
    for (const auto& [name, child] : NamedChildren(parent)) {
        const Rect rect = Canvas::ScreenRect(*child);
        const glm::ivec4 box = glm::round(Vec4(rect.min, rect.Size()));
        Json entry{{"path", prefix + name}, {"rect", {box.x, box.y, box.z, box.w}}};
        if (const Ref<Label> label = child->Get<Label>()) entry["text"] = label->text;
        if (EventSystem::HandlerOn<PointerHandler>(*child)) entry["button"] = true;
        nodes.push_back(entry);
        Describe(*child, prefix + name + "/", nodes);
    }
}

Json Tree(Driver&, Arguments& arguments) {
    Json nodes = Json::array();
    Describe(*FindShown(arguments.Rest()), "", nodes);
    return {{"nodes", nodes}};
}

/// Screen units that a button may drift in a frame and still count as standing where it is.
constexpr float kStill = 1;

Json Tap(Driver& driver, Arguments& arguments) {
    const std::string path = arguments.Rest();
    // A page that pops in or slides carries its buttons with it, and a finger put down where a button is passing
    // comes up over something else; a player waits for the button to stand still.
    const Vec2 before = Canvas::ScreenRect(*FindShown(path)).Center();
    driver.Frame();
    const Ref<Node> node = FindShown(path);
    const Vec2 middle = Canvas::ScreenRect(*node).Center();
    if (glm::distance(before, middle) > kStill) throw std::runtime_error(path + " is still moving");
    const Canvas::Item hit = Canvas::Hit(middle);
    if (!hit.target) throw std::runtime_error("nothing takes a touch at " + path);
    const Ref<Component> control = EventSystem::ControlAt(middle);
    const bool reaches = hit.target->IsInside(*node) || (control && node->IsInside(*control->node));
    if (EventSystem::IsBlocked() && !hit.ignoresInputBlock) throw std::runtime_error("input is blocked");
    if (!reaches) throw std::runtime_error(hit.target->Path() + " would take the touch");
    driver.Click(middle);
    return {};
}

Json UntilShown(Driver& driver, Arguments& arguments) {
    const std::string page = arguments.Rest();
    if (!driver.WaitUntil([&] { return static_cast<bool>(ShownRoot(page)); }))
        throw std::runtime_error(page + " did not appear");
    // The unblocking that follows an open is still on the bus.
    driver.Frame();
    return {};
}

Json ShownPages(Driver&, Arguments&) {
    Json names = Json::array();
    for (const Ref<UIBase>& page : Pages().ShownPages()) names.push_back(page->UiData->ClassName);
    if (HostSheet::Shown()) names.push_back(HostSheet::kNodeName);
    return {{"pages", names}};
}

/// Sets how the host answers from now on.
Json SetHost(Driver&, Arguments& arguments) {
    const Ref<DesktopHost> host = HostBridge::Current().As<DesktopHost>();
    const std::string what = arguments.Word();
    const std::string answer = arguments.Word();
    if (what == "ad" && EnumFromName<DesktopHost::AdAnswer>(answer)) {
        host->adAnswer = *EnumFromName<DesktopHost::AdAnswer>(answer);
    } else if (what == "store" && EnumFromName<DesktopHost::StoreAnswer>(answer)) {
        host->storeAnswer = *EnumFromName<DesktopHost::StoreAnswer>(answer);
    } else {
        throw std::runtime_error("host takes ad finish|skip|fail|ask or store ok|fail|ask");
    }
    return {};
}

[[maybe_unused]] const bool kDefined =
    Driver::Define({{"tree", Tree}, {"tap", Tap}, {"until", UntilShown}, {"pages", ShownPages}, {"host", SetHost}});

}  // namespace

Ref<Node> FindShown(const std::string& pageAndPath) {
    const std::vector<std::string> names = Text::Split(pageAndPath, '/');
    Ref<Node> node = ShownRoot(names.front());
    if (!node) throw std::runtime_error(names.front() + " is not shown");
    for (const std::string& name : names | std::views::drop(1)) {
        const auto children = NamedChildren(*node);
        const auto found = std::ranges::find_if(children, [&](const auto& child) { return child.first == name; });
        if (found == children.end()) throw std::runtime_error(pageAndPath + ": no active node " + name);
        node = found->second;
    }
    return node;
}
