#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/SaveSettings.h"
#include "engine/platform/SaveStore.h"
#include "src/SaveData/SaveData.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace Corvanta
{

// The game root: owns the live save tree, loads it at start, stores it to the save cache every 10 s and writes the
// file now and then, and carries the player's wipe, export and import actions. Everything else reaches the tree
// through `oracle`.
class Oracle : public Engine::Component
{
public:
    // Reads as unset once the root it names is destroyed, so a reloaded scene's root takes over.
    static Engine::Ref<Oracle> oracle;

    Oracle();

    bool beta = false;
    int betaSaveIteration = 0;
    // The tree this root holds. Once the root is `oracle` it is the live tree of StaticReferences, which keeps
    // replaced trees alive, so a record still held somewhere never dangles.
    SaveData::SaveData* saveData = nullptr;

    static inline const std::string colorHighlight = "<color=#00FFFD>";
    static constexpr float FlushInterval = 120.0f;

    // Player actions (bound to buttons).
    void WipePreferences();
    void WipeAllData();
    void SaveToClipboard();
    // False when the clipboard held no valid export; the live tree is then untouched.
    bool LoadFromClipboard();

    static void AwayForSeconds();

    std::string _fileName() const;
    std::string _dataName() const;
    bool Loaded() const { return loaded; }
    float LastFlush() const { return _lastFlush; }

    // Why the latest write of the save file failed; empty once a write succeeds. It outlives the root, so the
    // process can still report a quit whose last write failed.
    static const std::string& WriteFailure() { return writeFailure; }

    // "12/18/2026 07:09:33" in UTC, independent of the locale.
    static std::string DateStamp(std::chrono::system_clock::time_point time);
    static std::string DateStampNow();
    static std::optional<std::chrono::system_clock::time_point> ParseDateStamp(const std::string& text);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    std::string BetaPrefix() const;
    void ReplaceTree(std::unique_ptr<SaveData::SaveData> tree);
    // Focus loss, quit and disable write only for the live root once it has loaded: before the load its tree is
    // a new game and its cache may hold an unreadable file, and writing either would cost the player the save
    // (and, at quit, the backup).
    bool MayWrite() const;
    void Load();
    bool LoadStoredTree(std::string& error);
    void SaveToCache();
    void FlushToDisk();
    bool WriteCache();
    void SafeCreateBackup();
    void KeepUnreadable(const std::string& fileName, const char* what);

    std::unique_ptr<SaveData::SaveData> constructedTree = std::make_unique<SaveData::SaveData>();
    Engine::SaveSettings _settings;
    Engine::SaveStore store;
    bool loaded = false;
    float _lastFlush = 0.0f;
    // The 120 s rule is decided on exact engine ticks: in floats a store exactly 120 s after a write could
    // round either way.
    Engine::Time::Ticks lastFlushTicks = 0;
    // Only the root that became `oracle` may store or write: a second root's new-game tree would otherwise
    // overwrite the player's file when it is disabled on its way out.
    bool isInstance = false;

    static inline std::string writeFailure;
};

} // namespace Corvanta
