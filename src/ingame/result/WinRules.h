#pragma once

#include <string>

class UIBase;

/// What the win pages share: their title, the one review prompt of an install, and the interstitial rule.
namespace WinRules {

/// "Level n" in the player's language.
std::string LevelTitle(int level);
/// Opens the review page once per install, after the configured level.
void OfferReview(int finishedLevel);
/// Shows an interstitial after the finished levels that the remote settings pick, once each, never to a no-ads owner.
void ShowInterAD(int finishedLevel);
/// The older win pages' ways on, "Panel/Group/NextBtn" and "Panel/Group/BackBtn": each closes the page, leads on, and
/// then applies the interstitial rule.
void BindNextAndHome(UIBase& page);

}  // namespace WinRules

using WinRules::LevelTitle;
using WinRules::OfferReview;
