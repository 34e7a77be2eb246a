#pragma once

#include "engine/core/Application.h"
#include "engine/host/HostBridge.h"

/// Stands in for the phone's SDK. It shows no real advertisement, charges no money, and sends nothing anywhere.
class DesktopHost : public Host {
public:
    /// `ask` shows a sheet and lets the player decide; the others answer at once, for tests.
    enum class AdAnswer { ask, finish, skip, fail };
    enum class StoreAnswer { ask, ok, fail };

    AdAnswer adAnswer = AdAnswer::ask;
    StoreAnswer storeAnswer = StoreAnswer::ask;

    DesktopHost();
    std::string Handle(const std::string& method, const Json& arguments) override;

private:
    Task PlayVideo();
    Task PlayInterstitial();
    Task Sell(std::string productId);
    Task Tell(int textId, std::string detail = "");
    static std::string ProductList();
};
