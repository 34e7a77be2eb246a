/*
 * Lays one sheet at a time over the game and waits for a button or a countdown to decide it. Show
 * queues a token, waits for its turn, builds the sheet from a template, then checks for an answer
 * once a frame. Cleaning up hangs on lifetimes: a task that ends drops its token and destroys its
 * sheet, so it cannot block those behind it.
 */
#include "platform/desktop/HostSheet.h"

#include <deque>

#include "engine/assets/Assets.h"
#include "engine/canvas/Button.h"
#include "engine/core/Immortal.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "foundation/assets/ResLoader.h"
#include "foundation/language/LanguageManager.h"

namespace {

/// The sheets that wait, first in front. One whose task has ended leaves an expired entry behind.
using Queue = std::deque<std::weak_ptr<const int>>;

// Expired entries in front go first; otherwise a task that ended while waiting would hold up the
// rest.
bool IsFirst(const std::shared_ptr<const int>& turn) {
    Queue& queue = Immortal<Queue>();
    while (!queue.empty() && queue.front().expired()) queue.pop_front();
    return !queue.empty() && queue.front().lock() == turn;
}

/// Takes the sheet down when its task ends, however it ends.
struct Dismissal {
    Ref<Node> root;
    ~Dismissal() {
        if (root) root->Destroy();
    }
};

Ref<Label> LabelOf(const Ref<Node>& root, const char* name) { return root->FindByName(name)->GetInChildren<Label>(); }

}  // namespace

Ref<Node> HostSheet::Shown() { return Scene::FindRoot(kNodeName); }

Async<bool> HostSheet::Show(HostSheet sheet) {
    const auto turn = std::make_shared<const int>();
    Immortal<Queue>().push_back(turn);
    // Both tests are needed: an entry leaves the queue once its sheet is built, and from then on
    // the node itself holds the next task back.
    co_await Until([turn] { return IsFirst(turn) && !Shown(); });

    const Dismissal dismissal{Assets::Load<Template>(ResLoader::TemplateKey("Host/HostSheet"))->Instantiate()};
    const Ref<Node>& root = dismissal.root;
    // Popped only after the template is built. If loading throws, the entry expires with the task
    // and IsFirst removes it.
    Immortal<Queue>().pop_front();
    // Shown searches by this name, so without it a second sheet could open on top.
    root->name = kNodeName;
    root->KeepAcrossScenes();
    LabelOf(root, "Title")->SetText(Localised(sheet.titleId));
    LabelOf(root, "Body")->SetText(sheet.text);
    LabelOf(root, "Subject")->SetText(sheet.subject);
    LabelOf(root, "Figure")->SetText(sheet.figure);
    root->FindByName("Subject")->SetActive(!sheet.subject.empty());
    root->FindByName("Figure")->SetActive(!sheet.figure.empty() || sheet.countdownSeconds > 0);

    // Empty until a button is pressed. The click handlers share ownership, so the value does not
    // depend on the task's frame.
    const auto accepted = std::make_shared<std::optional<bool>>();
    for (const auto& [name, textId, answer] :
         {std::tuple("Accept", sheet.acceptId, true), std::tuple("Decline", sheet.declineId, false)}) {
        const Ref<Button> button = root->FindByName(name)->Get<Button>();
        button->node->SetActive(textId != 0);
        // The back key means Decline; Accept takes it only where there is no decline button.
        button->backKey = !answer || sheet.declineId == 0;
        button->onClick.Add(root, [accepted, answer] { accepted->emplace(answer); });
        if (textId != 0) LabelOf(root, name)->SetText(Localised(textId));
    }
    for (float left = sheet.countdownSeconds; !*accepted; left -= Time::RealDelta()) {
        if (sheet.countdownSeconds > 0) {
            if (left <= 0) break;
            // Rounded up, so 2.4 seconds left shows 3, and 0 is never shown because the loop ends
            // first.
            LabelOf(root, "Figure")->SetText(fmt::format("{:.0f}", std::ceil(left)));
        }
        co_await NextFrame();
    }
    // Still empty means the countdown ran out, which counts as accepted.
    co_return accepted->value_or(true);
}
