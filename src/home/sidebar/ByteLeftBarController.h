#pragma once

#include "foundation/core/IController.h"
#include "foundation/core/Singleton.h"

/// The one-time gift for players who come in from the host platform's side bar. Whether this run came in that way
/// is not stored; how often the gift was collected is.
class ByteLeftBarController : public Singleton<ByteLeftBarController>, public IController {
public:
    void Init() override;
    bool IsLeftBarEnter() const { return isLeftBarEnter; }
    /// Nothing asks: the page offers the gift again after it was collected.
    bool IsCollect() const;
    /// Counts one collect and saves every record.
    void SetCollect();

    ControllerType GetControllerType() const override { return ControllerType::ByteLeftBar; }

private:
    void LeftBarEnter();

    bool isLeftBarEnter = false;
};
