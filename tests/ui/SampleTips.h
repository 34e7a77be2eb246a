#pragma once

#include <string>

/// A tips page of three props, as the live events write theirs; `component` names its page class.
inline std::string SampleTips(const std::string& component) {
    return R"(
use: tips-page
title: 20007
first: 20202
second: 20203
third: 20204
picture1: PropItem/reward_hole
picture2: PropItem/reward_hammer
picture3: PropItem/reward_broom
)" + component +
           ": {}";
}
