#include "platform/desktop/HostSheet.h"

#include "engine/assets/Assets.h"
#include "engine/canvas/Button.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "foundation/assets/ResLoader.h"
#include "foundation/language/LanguageManager.h"

Ref<Node> HostSheet::Shown() { return Scene::FindRoot(kNodeName); }

Async<bool> HostSheet::Show(HostSheet sheet) {
    co_await Until([] { return !Shown(); });
    const Ref<Node> root = Assets::Load<Template>(ResLoader::TemplateKey("Host/HostSheet"))->Instantiate();
    root->name = kNodeName;
    root->KeepAcrossScenes();
    const auto label = [&](const char* name) { return root->FindByName(name)->GetInChildren<Label>(); };
    label("Title")->SetText(Localised(sheet.titleId));
    label("Body")->SetText(sheet.text);
    label("Figure")->SetText(sheet.figure);
    root->FindByName("Figure")->SetActive(!sheet.figure.empty() || sheet.countdownSeconds > 0);

    std::optional<bool> accepted;
    for (const auto& [name, textId, answer] :
         {std::tuple("Accept", sheet.acceptId, true), std::tuple("Decline", sheet.declineId, false)}) {
        const Ref<Button> button = root->FindByName(name)->Get<Button>();
        button->node->SetActive(textId != 0);
        button->backKey = !answer || sheet.declineId == 0;
        button->onClick.Add(root, [&accepted, answer] { accepted = answer; });
        if (textId != 0) label(name)->SetText(Localised(textId));
    }
    for (float left = sheet.countdownSeconds; !accepted; left -= Time::RealDelta()) {
        if (sheet.countdownSeconds > 0)
            label("Figure")->SetText(fmt::format("{:.0f}", std::max(std::ceil(left), 1.0f)));
        if (sheet.countdownSeconds > 0 && left <= 0) accepted = true;
        if (!accepted) co_await NextFrame();
    }
    root->Destroy();
    co_return *accepted;
}
