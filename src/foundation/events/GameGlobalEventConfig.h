/*
 * Defines the event ids as text constants, nearly all through a macro that makes the text equal to
 * the name. The inline namespace lets code use them unqualified, and the macro is undefined at the
 * end so that it does not reach the including files.
 */
#pragma once

/// The ids of the bus's events. Subscribers rely on them exactly as they are spelled.
inline namespace GameGlobalEventConfig {

// EVENT_ID(Pay_ToPay) defines Pay_ToPay with the text "Pay_ToPay". Renaming a constant therefore
// changes the id itself, and code that spells the text out has to change with it. Two macro ids
// cannot share a text, since the second definition of the name would not compile. The constants
// are plain pointers, so compare them as strings, not with ==.
#define EVENT_ID(name) inline constexpr const char* name = #name

// The game as a whole
EVENT_ID(EventId_InitGame);
EVENT_ID(EventId_ReceiveBMS);
EVENT_ID(EventId_Vibrate);
EVENT_ID(EventId_ScreenBlock);
EVENT_ID(EventId_ScreenUnblock);
EVENT_ID(EventId_SaveAllData);
EVENT_ID(EventId_ChangeBGMState);
EVENT_ID(EventId_PlayAudio);
// Carries an AudioConfig::AudioData, with a path and a loop count, where EventId_PlayAudio carries
// just the name of a clip.
EVENT_ID(EventId_PlayAudioLoop);
EVENT_ID(EventId_NewDaily);
EVENT_ID(EventId_ChangePopupTitle);
EVENT_ID(EventId_CoinsChange);
EVENT_ID(EventId_TopBarReturn);
// The id is the text exactly as spelled here; another spelling would be another event.
EVENT_ID(EventId_Purchease_NoAd_Success);
EVENT_ID(EventId_ColsePopup);
EVENT_ID(EventId_ResetUIMatchObjPos);
EVENT_ID(EventId_Profile_UpdateUserId);
EVENT_ID(EventId_Loading_SetProgress);
EVENT_ID(EventId_Language_Update);
EVENT_ID(EventId_Skin_SetUnlock);
EVENT_ID(EventId_Skin_SetCurrentSkinId);
EVENT_ID(EventId_Collect_SetUnlock);
EVENT_ID(EventId_Collect_ItemChildUpdate);
EVENT_ID(EventId_Byte_LeftBarEnter);
EVENT_ID(EventId_Byte_LeftBarUpdate);
EVENT_ID(EventId_Guide_Start);
EVENT_ID(EventId_Guide_Complete);
EVENT_ID(EventId_Guide_Exit);
EVENT_ID(EventId_Reward_DequeueRewardQueueEnd);

// The home screen
EVENT_ID(EventId_Home_UpdateProgress);
EVENT_ID(EventId_Home_ChangeArea);
EVENT_ID(EventId_Home_MoveToTargetArea);
EVENT_ID(EventId_Home_HomeRankingUpdate);
EVENT_ID(EventId_Home_PlayCoinCellect);
EVENT_ID(EventId_Home_Build);
EVENT_ID(EventId_Home_GetReward);
EVENT_ID(EventId_Home_Jump);

// A level
EVENT_ID(EventId_Game_SelectNail);
EVENT_ID(EventId_Game_PlaceNail);
EVENT_ID(EventId_Game_SphareObjNumChanged);
EVENT_ID(EventId_Game_ItemObjChangeState);
EVENT_ID(EventId_Game_ItemObjUnlock);
EVENT_ID(EventId_Game_ItemObjHide);
EVENT_ID(EventId_Game_LevelStart);
EVENT_ID(EventId_Game_LevelPause);
EVENT_ID(EventId_Game_LevelWin);
EVENT_ID(EventId_Game_LevelFail);
EVENT_ID(EventId_Game_LevelRestart);
EVENT_ID(EventId_Game_LevelRevive);
// Differs from EventId_Game_LevelRevive by its last letter alone, and is a separate event.
EVENT_ID(EventId_Game_LevelRevived);
EVENT_ID(EventId_Game_LevelNext);
EVENT_ID(EventId_Game_LevelExit);
EVENT_ID(EventId_Game_LevelLoaded);
EVENT_ID(EventId_Game_SetMatchObjLock);
EVENT_ID(EventId_Game_SetMatchObjUnlock);
EVENT_ID(EventId_Game_ReviveSetMatchObjUnlock);
EVENT_ID(EventId_Game_PlayMathcObjCoin);
EVENT_ID(EventId_Game_UpdateMatchObjNum);
EVENT_ID(EventId_Game_MatchObjDestroy);
EVENT_ID(EventId_Game_UpdateLayerItem);
EVENT_ID(EventId_Game_ClickProp);
EVENT_ID(EventId_Game_UseProp);
EVENT_ID(EventId_Game_SetBottomText);
EVENT_ID(EventId_Game_UsePropBreakItem);
EVENT_ID(EventId_Game_UpdateProp);
EVENT_ID(EventId_Game_ShakeForce);
EVENT_ID(EventId_Game_SetShakeInfo);
EVENT_ID(EventId_Game_GuideShakeComplete);
EVENT_ID(EventId_Game_LevelWinEnd);
EVENT_ID(EventId_Game_UIStageComplete);

// Items and live events
EVENT_ID(EventID_Home_UpdateBtn);
// The ids in this group start with "EventID_", with a capital D, unlike "EventId_" above. Text
// comparison minds the case, so a literal with the other prefix would not match.
EVENT_ID(EventID_Item_UpdateNum);
EVENT_ID(EventID_Item_UpdateAddition);
EVENT_ID(EventID_Item_Consume);
EVENT_ID(EventID_Turntable_Collect);
EVENT_ID(EventID_Turntable_RollStart);
EVENT_ID(EventID_Turntable_RollRewardStart);
EVENT_ID(EventID_Turntable_RollRewardEnd);
// Written out because the text has "AD" where the name has "ADS", which the macro cannot produce.
// The compiler does not guard these two texts against a duplicate elsewhere.
inline constexpr const char* EventID_ADS_InterstitialShow = "EventID_AD_InterstitialShow";
inline constexpr const char* EventID_ADS_InterstitialClose = "EventID_AD_InterstitialClose";
EVENT_ID(EventID_Pass_Upgrate);
EVENT_ID(EventID_Pass_UnlockUI);
EVENT_ID(EventID_Pass_GetAllReward);
EVENT_ID(EventID_Race_UserComplete);
EVENT_ID(EventID_Race_Complete);
EVENT_ID(EventID_Race_Join);
EVENT_ID(EventID_Race_UpdateRank);
EVENT_ID(EventID_WeeklyTask_TaskCollect);
EVENT_ID(EventID_WeeklyTask_UpdateBoxProgress);
EVENT_ID(EventID_Collect_Puzzle_Cube);
EVENT_ID(EventID_Play_Collect_Puzzle_Anim);

// Purchases
EVENT_ID(Pay_ToPay);
// Ids without the common prefix are plain global names too, so a new one must not clash with any
// other global that includes this header.
EVENT_ID(Pay_PayFinish);
EVENT_ID(Pay_ShopPayList);
EVENT_ID(Shop_InfoUpDate);
EVENT_ID(Shop_BuyCharge);

// Badges
EVENT_ID(RedPoint_Set);
EVENT_ID(RedPoint_Add);
EVENT_ID(RedPoint_Get);
EVENT_ID(RedPoint_Update);

// Others
EVENT_ID(OnclickMatchObjUnlock);
EVENT_ID(OnclickPropItem);
EVENT_ID(OnclickRevive);
EVENT_ID(UnlimitSupple_Openpage);
EVENT_ID(UI_GetLastScene);
EVENT_ID(UIBase_OnView);
EVENT_ID(UIBase_OnRemove);

#undef EVENT_ID

}  // namespace GameGlobalEventConfig
