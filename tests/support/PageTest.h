#pragma once

#include "support/GameTest.h"

/// A page that notes its hooks, for tests of the page framework.
class ProbePage : public UIBase {
public:
    int inits = 0, views = 0, removes = 0, destroys = 0;
    /// What Data held at each InitView.
    std::vector<Payload> seen;

    void InitEvent() override { ++inits; }
    void InitView() override {
        ++views;
        seen.push_back(Data());
    }
    void RemoveView() override { ++removes; }
    void DestroyView() override { ++destroys; }
};

/// Probes of other names, for tests that stack several pages.
class ProbeA : public ProbePage {};
class ProbeB : public ProbePage {};

/// The whole game, with pages of the test's own. The driver finds a page by its class name.
class PageTest : public GameTest {
protected:
    void SetUp() override { Start(); }

    /// Adds a row whose template is written here as content is. `row` needs no TemplatePath.
    Checked<UIData> AddPage(UIData row, const std::string& yaml = "use: page");
    /// A page of the test's own, already opened once.
    template <class T = ProbePage>
    Ref<T> Opened(int id) const {
        return Pages().GetUI(id).As<T>();
    }
    /// The class names of the pages shown, lowest first.
    static std::vector<std::string> Shown();
};
