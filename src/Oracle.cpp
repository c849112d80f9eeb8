/*
 * Moves the save tree between memory, the save cache and the disk. Awake lets one root claim the
 * role and caches the file; Start loads the tree and begins a store every 10 s. A store serializes
 * the tree into the cache, and the cache goes to disk once more than 120 s have passed since the
 * last write. Load falls back from the save to the backup to a new game. Import and wipe swap the
 * whole tree through ReplaceTree, while focus loss, quit and disable add extra writes.
 */
#include "src/Oracle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Base64.h"
#include "engine/platform/Display.h"
#include "engine/platform/IClipboard.h"
#include "engine/platform/Json.h"
#include "src/EventHandler.h"
#include "src/SaveData/SaveDataSerializer.h"
#include "src/StaticReferences.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <ctime>

namespace Corvanta
{

Engine::Ref<Oracle> Oracle::oracle;

namespace
{

// Beta builds paste the JSON itself; the importer reads it as ASCII, each non-ASCII character becoming "?".
std::string AsciiOnly(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80)
        {
            out += char(byte);
            continue;
        }
        // For example, "é" is the bytes C3 A9: C3 writes one "?" and the loop below steps over A9.
        // A continuation byte with no lead byte before it gets a "?" of its own.
        out += '?';
        // One "?" per character: skip the continuation bytes of a multi-byte sequence.
        if (byte >= 0xC0)
            while (i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80)
                ++i;
    }
    return out;
}

// The caller must make sure that at + digits lies within the text. Signs and spaces are refused,
// and the callers ask for at most four digits, so the sum cannot overflow an int.
bool ReadNumber(std::string_view text, size_t at, size_t digits, int& out)
{
    out = 0;
    for (size_t i = at; i < at + digits; ++i)
    {
        if (text[i] < '0' || text[i] > '9')
            return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

} // namespace

std::string Oracle::DateStamp(std::chrono::system_clock::time_point time)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[80]; // room for any int in every field, though a real date needs 19
    // tm_mon counts from 0 and tm_year from 1900, so December 2026 arrives as 11 and 126 and
    // prints as 12 and 2026.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", utc.tm_mon + 1, utc.tm_mday, utc.tm_year + 1900,
                  utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

std::string Oracle::DateStampNow()
{
    return DateStamp(std::chrono::system_clock::now());
}

// Accepts only the 19-character layout that DateStamp writes for four-digit years. The length is
// tested first, which keeps the fixed indexes below inside the text.
std::optional<std::chrono::system_clock::time_point> Oracle::ParseDateStamp(const std::string& text)
{
    // MM/dd/yyyy HH:mm:ss
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    int month, day, year, hour, minute, second;
    if (!ReadNumber(text, 0, 2, month) || !ReadNumber(text, 3, 2, day) || !ReadNumber(text, 6, 4, year) ||
        !ReadNumber(text, 11, 2, hour) || !ReadNumber(text, 14, 2, minute) || !ReadNumber(text, 17, 2, second))
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(unsigned(month)),
                                           std::chrono::day(unsigned(day))};
    // ok() refuses days the month lacks, such as 02/30/2026. ReadNumber yields no negatives, so
    // the time fields need only upper bounds.
    if (year < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    // Whole seconds hold any four-digit year; the clock's own unit does not, so a time it cannot hold is not read.
    using std::chrono::seconds;
    const std::chrono::sys_seconds time =
        std::chrono::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) + seconds(second);
    using Clock = std::chrono::system_clock;
    // The limits are rounded inward to whole seconds, so a time that passes can be cast to the
    // clock's unit without overflow.
    if (time < std::chrono::ceil<seconds>(Clock::time_point::min()) ||
        time > std::chrono::floor<seconds>(Clock::time_point::max()))
        return std::nullopt;
    return std::chrono::time_point_cast<Clock::duration>(time);
}

Oracle::Oracle()
{
    saveData = constructedTree.get();
}

// Both branches repoint saveData together with the change of owner. Before the claim this root
// owns its tree, and the old one is freed here; afterwards ownership goes to StaticReferences.
void Oracle::ReplaceTree(std::unique_ptr<SaveData::SaveData> tree)
{
    if (isInstance)
    {
        saveData = &SaveData::StaticReferences::InstallTree(std::move(tree));
    }
    else
    {
        constructedTree = std::move(tree);
        saveData = constructedTree.get();
    }
}

// With beta set and iteration 3 the names become "Beta3Sd.json" and "Beta3Data"; otherwise the
// prefix is empty, which keeps beta saves apart from the normal one.
std::string Oracle::BetaPrefix() const
{
    return beta ? "Beta" + std::to_string(betaSaveIteration) : std::string();
}

std::string Oracle::_fileName() const
{
    return BetaPrefix() + "Sd.json";
}

std::string Oracle::_dataName() const
{
    return BetaPrefix() + "Data";
}

void Oracle::Awake()
{
    // A second root destroys its own object and leaves isInstance false, so its later callbacks
    // neither load nor store.
    if (oracle)
    {
        Engine::Destroy(GetGameObject());
        return;
    }
    oracle = this;
    // Must be set before ReplaceTree, which otherwise would keep the tree in this root instead of
    // installing it as the live one.
    isInstance = true;
    ReplaceTree(std::move(constructedTree));
    store = Engine::SaveStore(Engine::Paths::DataDirectory());
    _settings = Engine::SaveSettings{_fileName(), Engine::SaveLocation::Cache, 8192};
    // The settings point at the cache, so the file has to be brought in before Load reads from it.
    store.CacheFile(_fileName());
}

void Oracle::Start()
{
    if (!isInstance)
        return;
    Engine::Time::SetTargetFrameRate(Engine::Display::RefreshRateWholeHz());
    Load();
    InvokeRepeating(
        "SaveToCache", [this] { SaveToCache(); }, 10.0f, 10.0f);
}

// The current tree is replaced only after both the read and the conversion succeed; on failure it
// stays and error holds the reason.
bool Oracle::LoadStoredTree(std::string& error)
{
    nlohmann::json stored;
    if (!store.Load(_dataName(), stored, _settings, &error))
        return false;
    SaveData::SaveDataSerializer::ReadResult result = SaveData::SaveDataSerializer::FromJson(stored);
    if (!result)
    {
        error = result.Error;
        return false;
    }
    ReplaceTree(std::move(result.Tree));
    return true;
}

void Oracle::Load()
{
    // While this is false, play time does not advance and MayWrite refuses the extra writes.
    loaded = false;
    ReplaceTree(std::make_unique<SaveData::SaveData>());

    std::string error;
    // Asked before loading, to tell a missing save, which is normal for a new player, from one
    // that exists but cannot be read.
    const bool hadFile = store.FileExists(_fileName());
    bool ok = LoadStoredTree(error);
    if (!ok)
    {
        // An unreadable save is moved aside before the backup is copied over it or a new game replaces it.
        if (hadFile)
        {
            Engine::Log::Warning("Load failed: " + error, this);
            KeepUnreadable(_fileName(), "save");
        }
        const std::string backup = Engine::SaveStore::BackupName(_fileName());
        std::string backupBytes;
        const bool backupCannotBeRead =
            store.FileExists(backup) && !Engine::SaveStore::ReadFile(store.PathOf(backup), backupBytes);
        if (store.RestoreBackup(_fileName()))
        {
            Engine::Log::Warning("Backup restored; re-loading.", this);
            // The cache was filled before the backup was copied back, so the restored file must be
            // cached again before the second attempt.
            store.CacheFile(_fileName());
            ok = LoadStoredTree(error);
            if (!ok)
            {
                Engine::Log::Warning("Backup load failed: " + error, this);
                KeepUnreadable(backup, "backup");
            }
        }
        else if (backupCannotBeRead)
        {
            // Not even copied: kept aside as well. A readable backup that could not be copied stays in place.
            KeepUnreadable(backup, "backup");
        }
    }
    if (!ok)
    {
        ReplaceTree(std::make_unique<SaveData::SaveData>());
        const std::string stamp = DateStampNow();
        saveData->DateStarted = stamp;
        Engine::Log::Warning("Save not found; new game @ " + stamp, this);
    }

    loaded = true;
    // Handlers get the loaded tree first and the time away second. The offline flag is dropped
    // only after both, so it does not change before this absence has been handled.
    EventHandler::LoadData();
    AwayForSeconds();
    if (saveData->SavedPreferences.OfflineTimeAutoDisable)
        saveData->SavedPreferences.OfflineTimeActive = false;
}

void Oracle::AwayForSeconds()
{
    SaveData::SaveData& tree = *oracle->saveData;
    // An empty quit stamp means no store has been made in this tree yet, so the start date is set
    // and no absence is reported.
    if (tree.DateQuitString.empty())
    {
        tree.DateStarted = DateStampNow();
        return;
    }
    const auto quit = ParseDateStamp(tree.DateQuitString);
    if (!quit)
        return;
    // In seconds of a double: the difference of two times the clock holds can overflow the clock's own unit.
    using Seconds = std::chrono::duration<double>;
    const double away = Seconds(std::chrono::system_clock::now().time_since_epoch()).count() -
                        Seconds(quit->time_since_epoch()).count();
    float seconds = static_cast<float>(away);
    // A clock that was set back gives a negative absence, which is reported as 0 rather than
    // skipped.
    if (!(seconds > 0.0f))
        seconds = 0.0f;
    EventHandler::AwayForTime(seconds);
}

void Oracle::Update()
{
    if (loaded)
        saveData->PlayTime += Engine::Time::DeltaTime();
}

void Oracle::SaveToCache()
{
    if (!isInstance)
        return;
    // Raised before serializing, so whatever the handlers put into the tree is part of this store.
    EventHandler::SaveData();
    // Stamped at every store, so after a crash the absence counts from the last store, not from
    // the moment the game stopped.
    saveData->DateQuitString = DateStampNow();
    store.Save(_dataName(), SaveData::SaveDataSerializer::ToJson(*saveData), _settings);
    // The comparison is strict: with stores every 10 s, the one exactly 120 s after a write does
    // not write, and the one at 130 s does.
    if (Engine::Time::UnscaledTicks() - lastFlushTicks > Engine::Time::DurationToTicks(FlushInterval))
        FlushToDisk();
}

bool Oracle::WriteCache()
{
    std::string error;
    if (!store.StoreCachedFile(_fileName(), &error, _settings.BufferSize))
    {
        // Retried at every store; one line per new reason keeps the log readable.
        if (error != writeFailure)
            Engine::Log::Error("Save write failed: " + error, this);
        // An empty writeFailure stands for success, so a failure without a reason is stored under
        // a substitute text.
        writeFailure = error.empty() ? std::string("unknown error") : error;
        return false;
    }
    if (!writeFailure.empty())
        Engine::Log::Info("Save written again.", this);
    writeFailure.clear();
    return true;
}

// Writes what the last store left in the cache without serializing the tree, so changes made since
// that store are not included.
void Oracle::FlushToDisk()
{
    if (!isInstance)
        return;
    // A failed write is not the last write: the cache keeps the tree and the next store tries again.
    if (!WriteCache())
        return;
    // Both stamps move only after a successful write, so a failure does not start a new 120 s
    // wait.
    lastFlushTicks = Engine::Time::UnscaledTicks();
    _lastFlush = Engine::Time::UnscaledTime();
}

// `what` only words the log lines. A failure here is logged and not passed on, so Load continues
// with its next fallback.
void Oracle::KeepUnreadable(const std::string& fileName, const char* what)
{
    Engine::SaveStore::KeptFile kept;
    std::string error;
    if (!store.KeepUnreadable(fileName, _fileName(), kept, &error))
    {
        Engine::Log::Error(std::string("Cannot keep the unreadable ") + what + " aside: " + error, this);
        return;
    }
    if (kept.Name.empty())
        return;
    if (kept.AlreadyKept)
        Engine::Log::Warning(std::string("The unreadable ") + what + " is already kept as " + kept.Name, this);
    else
        Engine::Log::Warning(std::string("Unreadable ") + what + " kept as " + kept.Name, this);
    for (const std::string& removed : kept.Removed)
        Engine::Log::Warning("Removed " + removed + ": only the " +
                                 std::to_string(Engine::SaveStore::KeptUnreadableFiles) +
                                 " newest unreadable files are kept",
                             this);
}

bool Oracle::MayWrite() const
{
    return isInstance && loaded;
}

void Oracle::OnApplicationFocus(bool hasFocus)
{
    if (!hasFocus && MayWrite())
        FlushToDisk();
}

void Oracle::OnApplicationQuit()
{
    if (!MayWrite())
        return;
    // The backup is a copy of the save file, so the pending write goes first.
    FlushToDisk();
    SafeCreateBackup();
}

void Oracle::SafeCreateBackup()
{
    // The old backup is replaced only once the new copy is complete, so a failed copy keeps it.
    std::string error;
    if (!store.CreateBackup(_fileName(), &error))
        Engine::Log::Error("Backup failure: " + error, this);
}

void Oracle::OnDisable()
{
    if (!MayWrite())
        return;
    // SaveToCache writes to disk only when the interval has passed, so WriteCache follows to put
    // the final tree in the file at once.
    SaveToCache();
    WriteCache();
}

void Oracle::WipePreferences()
{
    saveData->SavedPreferences = SaveData::SaveData::Preferences();
}

void Oracle::WipeAllData()
{
    // Handlers reset while the old tree is still installed; the fresh one replaces it afterwards.
    EventHandler::ResetData();
    ReplaceTree(std::make_unique<SaveData::SaveData>());
    FlushToDisk();
    // Unloading the scene disables this root, which stores the new tree and writes it.
    Engine::SceneManager::LoadScene(0);
}

void Oracle::SaveToClipboard()
{
    // Exports the tree as it stands, without raising SaveData, so state that handlers hand over
    // only on that event dates from the last store.
    const std::string json = SaveData::SaveDataSerializer::ToText(*saveData);
    Engine::IClipboard::Current().SetText(beta ? json : Engine::Base64::Encode(json));
}

bool Oracle::LoadFromClipboard()
{
    const std::string text = Engine::IClipboard::Current().GetText();
    std::string json;
    if (beta)
    {
        json = AsciiOnly(text);
    }
    else
    {
        std::optional<std::string> bytes = Engine::Base64::Decode(text);
        if (!bytes)
        {
            Engine::Log::Warning("Import failed: the clipboard holds no exported save.", this);
            return false;
        }
        json = std::move(*bytes);
    }
    // The text is fully parsed before anything is replaced, so each failing return leaves the game
    // as it was.
    SaveData::SaveDataSerializer::ReadResult result = SaveData::SaveDataSerializer::FromText(json);
    if (!result)
    {
        Engine::Log::Warning("Import failed: " + result.Error, this);
        return false;
    }
    ReplaceTree(std::move(result.Tree));
    // Handlers must take over the imported tree before SaveToCache raises SaveData, or they could
    // write their earlier state into it. No time away is granted here, and the store stamps a new
    // quit date.
    EventHandler::LoadData();
    SaveToCache();
    return true;
}

} // namespace Corvanta
