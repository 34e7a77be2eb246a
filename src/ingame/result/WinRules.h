#pragma once

#include <string>

/// What the win pages share: their title, the one review prompt of an install, and the interstitial rule.
namespace WinRules {

/// "Level n" in the player's language.
std::string LevelTitle(int level);
/// Opens the review page once per install, after the configured level.
void OfferReview(int finishedLevel);
/// Shows an interstitial after the finished levels that the remote settings pick, once each, never to a no-ads owner.
void ShowInterAD(int finishedLevel);

}  // namespace WinRules

using WinRules::LevelTitle;
using WinRules::OfferReview;
