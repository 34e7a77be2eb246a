/*
 * Gives a test pages of its own. AddPage expands the YAML, writes it as a template among the baked
 * assets and registers a row that points to it, so the page manager can find the page by its id.
 */
#include "support/PageTest.h"

#include "bake/Bakery.h"
#include "bake/Yaml.h"
#include "engine/core/Files.h"

// Registration lets a template name the probe as a component.
REGISTER_COMPONENT(ProbePage);
REGISTER_COMPONENT(ProbeA);
REGISTER_COMPONENT(ProbeB);

Checked<UIData> PageTest::AddPage(UIData row, const std::string& yaml) {
    static const Bakery bakery(ProjectFolder(), BuildFolder() / "assets");
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    // A folder of each test's own, since tests run side by side.
    row.TemplatePath =
        fmt::format("Test/{}.{}/{}{}", test.test_suite_name(), test.name(), row.ID, Template::kExtension);
    const std::string name = row.ClassName + std::to_string(row.ID);
    WriteFile(BuildFolder() / "assets" / row.TemplatePath, bakery.parts.Expand(name, ParseYaml(yaml)).dump());
    // Copied first, because the move below leaves `row` without dependable contents.
    const int id = row.ID;
    Pages().UIController.Register(std::move(row));
    return Pages().UIController.GetUIData(id);
}

std::vector<std::string> PageTest::Shown() {
    std::vector<std::string> names;
    for (const Ref<UIBase>& page : Pages().ShownPages()) names.push_back(page->UiData->ClassName);
    return names;
}
