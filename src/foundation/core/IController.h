#pragma once

enum class ControllerType { Level, DailySigin, Item, Collect, Skin, ByteLeftBar, Guide };

/// A feature's rules, started once by the game manager.
class IController {
public:
    virtual ~IController() = default;
    virtual void Init() = 0;
    virtual ControllerType GetControllerType() const = 0;
};
