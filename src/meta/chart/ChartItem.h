#pragma once
// ChartItem: one bestiary entry, a hero form or a zombie kind, with its picture (in its own
// colour while locked), its name or what unlocks it, and its unclaimed star reward ("Reward",
// hidden once claimed). Pressing a locked entry shows the toast "Play game to unlock"; an
// unlocked one opens NewChartWindow on it, which grants the reward once for a video and,
// when it closes, has the entry redraw its reward.

#include <optional>
#include <string>

#include "engine/render/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "foundation/core/CachedComponent.h"
#include "foundation/tables/BattleRows.h"
#include "foundation/tables/HeroRows.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace bloomhold {

struct ChartItemRefs {
    engine::Ref<engine::Button> button;     // the entry itself
    engine::Ref<engine::GameObject> light;  // shown while unlocked
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> desTxt;
    engine::Ref<engine::Text> rewardTxt;    // its parent is the reward part
    engine::Color unlockColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color lockColor{0.1f, 0.1f, 0.1f, 1.0f};
};

class ChartItem : public CachedComponent {
public:
    static constexpr const char* kLockedToast = "Play game to unlock";

    explicit ChartItem(ChartItemRefs refs = {}) : refs_(std::move(refs)) {}

    // Shows the entry: a zombie kind (its ChartEnemyInfo row) or a hero form (its PlayerInfo row).
    void Init(engine::SpritePtr sprite, bool unlocked, const std::string& text, std::optional<ChartEnemyInfo> enemy,
              std::optional<PlayerInfo> player);
    void RefreshReward();
    void OnItemClick();

    bool IsZombie() const { return chartEnemyInfo_.has_value(); }
    std::int32_t EntryId() const;
    const ChartItemRefs& Refs() const { return refs_; }

protected:
    void Start() override;

private:
    ChartItemRefs refs_;
    std::optional<ChartEnemyInfo> chartEnemyInfo_;
    std::optional<PlayerInfo> playerInfo_;
};

}  // namespace bloomhold
