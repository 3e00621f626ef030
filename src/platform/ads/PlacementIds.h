#pragma once
// The rewarded-video placements: one number per place in the game that can show a rewarded
// video, sent with each request so the native side can tell them apart. 8 and 20 are unused.
// Interstitials carry a position number instead (kInterstitialPosition).

#include <array>
#include <cstdint>

namespace bloomhold {

struct PlacementIds {
    static constexpr std::int32_t DropCoinBox = 1;     // drop-box popup, coin box, five-fold reward
    static constexpr std::int32_t DropStarBox = 2;     // drop-box popup, star box
    static constexpr std::int32_t DropDiamondBox = 3;  // drop-box popup, diamond box
    static constexpr std::int32_t LuckyWheel = 4;      // lucky wheel, a turn after the free one
    static constexpr std::int32_t RebornDouble = 5;    // rebirth info screen, doubled rebirth
    static constexpr std::int32_t OfflineDouble = 6;   // offline earnings, doubled claim
    static constexpr std::int32_t CoinBoost = 7;       // video boost window, coin rate
    static constexpr std::int32_t SpeedBoost = 9;      // video boost window, speed-up
    static constexpr std::int32_t HeroLevelJump = 10;  // hero screen, jump to the next tenth level
    static constexpr std::int32_t PetUpgrade1 = 11;    // pet card's free upgrade; first row of the older pet list
    static constexpr std::int32_t PetUpgrade2 = 12;    // second row of the older pet list
    static constexpr std::int32_t PetUpgrade3 = 13;    // third row of the older pet list
    static constexpr std::int32_t DailyDouble = 14;    // daily reward doubled; also the rebirth-time shortcut
    static constexpr std::int32_t AdStoreBox1 = 15;    // ad store, box 1
    static constexpr std::int32_t AdStoreBox2 = 16;    // ad store, box 2
    static constexpr std::int32_t AdStoreBox3 = 17;    // ad store, box 3
    static constexpr std::int32_t SkillReroll = 18;    // skill slot machine, one more spin
    static constexpr std::int32_t FightRetry = 19;     // failed screen, retry the mission
    static constexpr std::int32_t EndlessOffer = 21;   // main screen, the endless (auto-refill) offer
    static constexpr std::int32_t RedPotion = 22;      // special drop-box popup
    static constexpr std::int32_t PetTrial = 23;       // pet cage, try the pet
    static constexpr std::int32_t PetSale = 24;        // pet-on-sale screen, try the pet again
    static constexpr std::int32_t ChartReward = 25;    // bestiary new-entry screen

    // Every placement above, in number order.
    static constexpr std::array<std::int32_t, 23> All = {1,  2,  3,  4,  5,  6,  7,  9,  10, 11, 12, 13,
                                                         14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25};
};

// The position number every interstitial request of the game passes.
inline constexpr std::int32_t kInterstitialPosition = 2;

}  // namespace bloomhold
