#pragma once
// Every piece of state the game keeps for the whole process, in one list, and the one call that
// puts the resettable part back to how a fresh process starts (tests; the game never calls it).
//
// Plain singletons (foundation/core/Singleton.h): destroyed with the engine, or by
// Singletons::ResetAll(); the next Instance() makes a fresh one.
//   foundation: PlayerProgress, PetCollection, SkillBook, QuestData, GuideProgress, ShopData,
//               AdStoreData (stores/), StoreHooks, GameSession, FightStateHub
//   foundation: the drop spawners BeanSpawner, CoinSpawner, BoxSpawner, PetCageSpawner
//               (DropableSpawner<T>, written in battle/drops/)
//   platform:   PlatformHooks, AdServiceState, AnalyticsState, CrossAndroidState
//   battle:     BattleHooks, PetHooks
//   screens:    ScreenHooks, GuideSignals
//   meta:       RateRun (the rate popup's run of the session)
//   PathMaker:  RegistryState (the waypoint makers and path groups by name)
// Scene singletons (foundation/core/SingletonComponent.h) are components: they go with their
// scene, and Instance() never outlives it (the window manager, the game controller, the
// managers of the battle, the sound controller, ...).
//
// File-scope state reset by ResetAll() below (each registers itself with ProcessReset):
//   engine/assets/TextAssets        the text-assets root, back to $BLOOMHOLD_ASSETS or "assets"
//   foundation/tables/ConfigTables  the installed tables, forgotten with any load failure
//   battle/pets/PetManager          the placement screen's choice (selectPetId, selectSlotId)
//                                   and the drag state
//   meta/reward/RewardWindow        the pending rewards (RewardsData) and the claim action
//   meta/popups/AutoRefillWindow    the claim action
//   meta/dropbox/DropBoxSpecialWindow  the claim action
//   meta/chart/NewChartWindow       the bestiary's reward action
//   meta/pets/PetDetailWindow       the upgrade, watch-video and buy actions
//   meta/pets/PetDetailEnsureWindow the buy-grid and buy-pet actions
//
// File-scope state kept by ResetAll() (filled once from data or by the builders, or weak):
//   engine: the log's sinks and level (log/Log), the installed preference store (prefs/Prefs,
//           tests install their own), the wall-clock source (time/WallClock), the sorting
//           layers (render/SortingLayers), the template builders (core/Templates), the
//           animator and skeleton data caches (animation/), the component type slots
//           (core/Scene), the transforms' change stamp (core/Transform) and the reparent count
//           (core/GameObject), which only count up,
//           the global random generator (random/, tests seed it), the SDL libraries of the
//           desktop backend (sdl/, weak: shut down with their last user)
//   foundation: Dbg's level and profiling flag and the profiler's samples (log/), the asset
//           cache, path aliases and default parent (weak) of pools/ResourceLoader, the language
//           table (tables/LanguageTable, reloaded when the assets root changes)
//   battle: the loaded path files (paths/PathInfoLoader)
//   PathMaker: the authoring folder of WaypointRegistry
//   screens: the window builders by name (scene/UiScene), the main window (weak, main/)
//   meta: the pet list's "pet upgraded" event (pets/PetListWindow; listeners leave with their
//         owners)
//   app: the desktop module, once opened (desktop/DesktopModule: open until the process ends)

namespace bloomhold {

class ProcessState {
public:
    ProcessState() = delete;
    // Destroys every plain singleton (Singletons::ResetAll) and resets every registered piece
    // of file-scope state above. Call it with no engine running.
    static void ResetAll();
};

// Registers a reset of file-scope state with ProcessState::ResetAll(); meant as one
// namespace-scope constant beside the state it resets.
class ProcessReset {
public:
    explicit ProcessReset(void (*reset)());
};

}  // namespace bloomhold
