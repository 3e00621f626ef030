/*
 * Gives each event and parameter name as a compile-time view over a string literal, and declares
 * the functions that append a number at run time. The literals have static storage, so a view can
 * be passed on or kept without copying. The ready-made and progress names are used by Analytics,
 * which also decides which parameter goes with them; for other names the sender supplies the
 * parameters. A name says nothing about its parameters in code, so the notes beside the constants
 * are the only link.
 */
#pragma once
// The analytics event catalogue: the one source of the event names the game sends (the
// analytics back end depends on them byte for byte, odd spellings included). Names are
// "bloomhold_qv_..." (events) or "bloomhold_video_reward_..." (a rewarded video watched to
// the end). Numbered names are a prefix followed by a number; build them with the helpers.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace bloomhold::AnalyticsEvents {

// The names below spell this text out in full instead of being built from it, so changing it here
// renames no event.
inline constexpr std::string_view Prefix = "bloomhold";

// ---- Parameter keys.
inline constexpr std::string_view ParamLevel = "lv";
// Filled from Analytics::UsedTime: 3725 seconds are sent as "1:02:05".
inline constexpr std::string_view ParamUsedTime = "usedTime";
// The id is sent as decimal text, so pet 7 gives {"petId":"7"}.
inline constexpr std::string_view ParamPetId = "petId";
// Belongs to the events marked "entry" below. Analytics has no ready-made method that adds it, so
// the sender passes the pair to LogEventWithParams.
inline constexpr std::string_view ParamEntry = "entry";

// ---- Ready-made events of Analytics.
inline constexpr std::string_view GameRebirth = "bloomhold_qv_game_rebirth";
// Carries "lv" like GameRebirth; both go through the same helper, which reads CurMission at the
// moment of the call.
inline constexpr std::string_view GameTryAgain = "bloomhold_qv_game_tryagain";
// This name and the next three are sent with "usedTime", the play time at the unlock.
inline constexpr std::string_view UnlockFlowerLv = "bloomhold_qv_unlock_flowerLv";
inline constexpr std::string_view UnlockPetLv = "bloomhold_qv_unlock_petLv";
// The text reads "dayily" while DailyDone and GuideDaily read "daily"; a search for one spelling
// does not find the other.
inline constexpr std::string_view UnlockDaily = "bloomhold_qv_unlock_dayily";
inline constexpr std::string_view UnlockShop = "bloomhold_qv_unlock_shop";
inline constexpr std::string_view ShopPet = "bloomhold_qv_shop_pet";
// ShopPetOnSale is the beginning of this name, and ShopPet the beginning of both, so tell them
// apart by the whole text and not by a prefix match. All three carry "petId".
inline constexpr std::string_view ShopPetOnSaleClick = "bloomhold_qv_shop_pet_onsale_click";
inline constexpr std::string_view ShopPetOnSale = "bloomhold_qv_shop_pet_onsale";

// ---- Progress events of a cleared mission.
inline constexpr std::string_view GameStart = "bloomhold_qv_game_start";
// Shared by GameLv and GameLvFourDigits. A first clear of mission 200 sends "...lv200" with the
// used time and "...lv0200" without parameters. From 1000 to 9900 both forms give the same text,
// and only the parameter tells them apart.
inline constexpr std::string_view GameLvPrefix = "bloomhold_qv_game_lv";             // + mission
// Sent once GuidedReborn is set, for missions from 10 to 131 that end in 0 or 1, so the names run
// from "...lv0010" and "...lv0011" to "...lv0131".
inline constexpr std::string_view FirstRebornLvPrefix = "bloomhold_qv_firstreborn_lv";  // + four digits
// Sent when the mission just cleared is 19 and GuidedReborn is not yet set; the number in the name
// is one above the tested mission.
inline constexpr std::string_view GuideLevel20 = "bloomhold_qv_guide_level20";
// Sent when the mission just cleared is 49, whatever GuidedReborn says, and again if 49 is cleared
// again.
inline constexpr std::string_view GuideLevel50 = "bloomhold_qv_guide_level50";

// ---- Sent by the parts that observe them.
inline constexpr std::string_view FlowerLvPrefix = "bloomhold_qv_flower_lv";  // + four-digit hero level
inline constexpr std::string_view PlayTime = "bloomhold_qv_playtime";
// DefeatLv(57) gives "bloomhold_qv_defeat_lv0057".
inline constexpr std::string_view DefeatLvPrefix = "bloomhold_qv_defeat_lv";  // + four-digit mission
inline constexpr std::string_view DailyDone = "bloomhold_qv_daily_done";
inline constexpr std::string_view BuyPetRoom = "bloomhold_qv_buy_petroom";
inline constexpr std::string_view BoxGet = "bloomhold_qv_box_get";    // entry
inline constexpr std::string_view BoxShow = "bloomhold_qv_box_show";  // entry
inline constexpr std::string_view EventDropCoin = "bloomhold_qv_event_dropcoin";
inline constexpr std::string_view EventDropSun = "bloomhold_qv_event_dropsun";
inline constexpr std::string_view EventDropStar = "bloomhold_qv_event_dropstar";
// The capitals in "AdView" are part of the name, unlike the lower-case "speedad" in SpeedAdClick.
inline constexpr std::string_view BoxAdView = "bloomhold_qv_box_AdView";  // entry
// The normal and the video rewards share the drop kinds coin, sun and star but not the beginning
// of the name: this group stays under "qv", the video group does not.
inline constexpr std::string_view NormalRewardDropCoin = "bloomhold_qv_normal_reward_dropcoin";
inline constexpr std::string_view NormalRewardDropSun = "bloomhold_qv_normal_reward_dropsun";
inline constexpr std::string_view NormalRewardDropStar = "bloomhold_qv_normal_reward_dropstar";
inline constexpr std::string_view VideoRewardDropCoin = "bloomhold_video_reward_dropcoin";
inline constexpr std::string_view VideoRewardDropSun = "bloomhold_video_reward_dropsun";
inline constexpr std::string_view VideoRewardDropStar = "bloomhold_video_reward_dropstar";
inline constexpr std::string_view EventPetTryShow = "bloomhold_qv_event_pettry_show";
inline constexpr std::string_view EventRedPotionShow = "bloomhold_qv_event_redpotion_show";
inline constexpr std::string_view EventAutoRefillShow = "bloomhold_qv_event_autorefill_show";
inline constexpr std::string_view VideoRewardAutoRefill = "bloomhold_video_reward_autorefill";
inline constexpr std::string_view ShopClick = "bloomhold_qv_shop_click";
inline constexpr std::string_view SpeedAdClick = "bloomhold_qv_speedad_click";
inline constexpr std::string_view PopAutoRefillShow = "bloomhold_qv_pop_autorefill_show";
// Differs from EventPetTryShow only in "pop" against "event". The auto-refill and red-potion names
// come in the same two forms, so check which one a sender means.
inline constexpr std::string_view PopPetTryShow = "bloomhold_qv_pop_pettry_show";
inline constexpr std::string_view PopPetOnSaleShow = "bloomhold_qv_pop_petonsale_show";
inline constexpr std::string_view PopPetTryEndShow = "bloomhold_qv_pop_pettryend_show";
inline constexpr std::string_view PopRedPotionShow = "bloomhold_qv_pop_redpotion_show";
inline constexpr std::string_view PowerUpCoinX2 = "bloomhold_qv_powerup_coinx2";
inline constexpr std::string_view PowerUpSpeedUp = "bloomhold_qv_powerup_speedup";
inline constexpr std::string_view VideoRewardCoinX2 = "bloomhold_video_reward_coinx2";
inline constexpr std::string_view VideoRewardSpeedUp = "bloomhold_video_reward_speedup";
inline constexpr std::string_view VideoRewardIronBox = "bloomhold_video_reward_ironbox";
inline constexpr std::string_view VideoRewardSilverBox = "bloomhold_video_reward_silverbox";
inline constexpr std::string_view VideoRewardGoldBox = "bloomhold_video_reward_goldbox";
inline constexpr std::string_view VideoRewardLuckyWheel = "bloomhold_video_reward_luckywheel";
inline constexpr std::string_view ShopRoll = "bloomhold_qv_shop_roll";
inline constexpr std::string_view VideoRewardReborn = "bloomhold_video_reward_reborn";
// Separate from VideoRewardReborn, whose text is the beginning of this one.
inline constexpr std::string_view VideoRewardRebornTime = "bloomhold_video_reward_reborntime";
inline constexpr std::string_view VideoRewardRedPotion = "bloomhold_video_reward_redpotion";
inline constexpr std::string_view VideoRewardRetry = "bloomhold_video_reward_retry";
inline constexpr std::string_view VideoRewardSkill = "bloomhold_video_reward_skill";
inline constexpr std::string_view VideoRewardPetTry = "bloomhold_video_reward_pettry";
inline constexpr std::string_view VideoRewardPetTryEnd = "bloomhold_video_reward_pettryend";
inline constexpr std::string_view VideoRewardChart = "bloomhold_video_reward_chart";
// The X is a capital here but lower case in the "coinx2" names.
inline constexpr std::string_view VideoReward2XDouble = "bloomhold_video_reward_2Xdouble";
inline constexpr std::string_view VideoRewardLv10 = "bloomhold_video_reward_lv10";
inline constexpr std::string_view VideoRewardLvPets = "bloomhold_video_reward_lvpets";
inline constexpr std::string_view GuideDaily = "bloomhold_qv_guide_daily";
inline constexpr std::string_view GuideRateUs = "bloomhold_qv_guide_rateus";
// Under "qv" although it names a reward, because the "video_reward" names are kept for videos
// watched to the end.
inline constexpr std::string_view RateUsReward = "bloomhold_qv_rateus_reward";
inline constexpr std::string_view GuideLevel1 = "bloomhold_qv_guide_level1";               // guide 1 starts
inline constexpr std::string_view GuideOutOfBean = "bloomhold_qv_guide_outofbean";         // guide 2 starts
inline constexpr std::string_view GuideUpgradeFlower = "bloomhold_qv_guide_upgrade_flower";  // guide 3 starts
inline constexpr std::string_view GuideRedBall = "bloomhold_qv_guide_redball";             // guide 4 starts
inline constexpr std::string_view GuideSkill = "bloomhold_qv_guide_skill";                 // guide 5 starts
inline constexpr std::string_view GuideFirstPet = "bloomhold_qv_guide_firstpet";           // guide 9 starts
inline constexpr std::string_view GuideShop = "bloomhold_qv_guide_shop";                   // guide 11 starts
inline constexpr std::string_view GuideIntro = "bloomhold_qv_guide_intro";                 // guide 34 starts
// Guide 11 has two events: GuideShop at its start and this one at its end.
inline constexpr std::string_view GuideLuckSpin = "bloomhold_qv_guide_luckspin";           // guide 11 ends
inline constexpr std::string_view GuideTimeTravel = "bloomhold_qv_guide_timetravel";       // guide 7 ends
// Named in the catalogue, sent by nothing.
inline constexpr std::string_view GameIllustrated = "bloomhold_qv_game_illustrated";
inline constexpr std::string_view GuidePet = "bloomhold_qv_guide_pet";

// ---- Numbered names.
// "bloomhold_qv_game_lv" + mission in plain decimal ("bloomhold_qv_game_lv100").
std::string GameLv(std::int32_t mission);
// "bloomhold_qv_game_lv" + mission as four digits ("bloomhold_qv_game_lv0100"; "null" from 10000 up).
std::string GameLvFourDigits(std::int32_t mission);
// "bloomhold_qv_firstreborn_lv" + mission as four digits.
std::string FirstRebornLv(std::int32_t mission);
// "bloomhold_qv_flower_lv" + hero level as four digits.
std::string FlowerLv(std::int32_t heroLevel);
// "bloomhold_qv_defeat_lv" + mission as four digits.
std::string DefeatLv(std::int32_t mission);

}  // namespace bloomhold::AnalyticsEvents
