#pragma once

/// The tutorial's steps, stored and announced by value. Those without a command are never shown.
enum class GuideType {
    None,
    Step1,  ///< level 1: tap a screw
    Step2,  ///< level 1: turn the model
    Step3,  ///< level 1: pinch to zoom
    Prop1,
    Prop2,
    Prop3,
    Shake,
    AdCard,  ///< the first revive: a free universal card
    Turntable,
    TurntableBack,
    BHStep1,  ///< from the win page to the home
    BHStep2,  ///< the home's build button
    BHStep3,  ///< building with the nuts
    BHStep4,  ///< back to the start button
};
