#pragma once
// The game's save files in the persistent data folder: the overlay of the game configuration, one stats file
// per squad member and one equipment file per equipment kind. Each file holds pretty-printed JSON as the root
// string of a binary record stream (see SaveFileFormat.h).
//
// Files are replaced atomically, so an interrupted write leaves the old file whole. A file that cannot be
// read back (not a valid record stream, a root that is not a string, JSON that does not parse or does not fit
// the record, values the game cannot run with; see SavedValueChecks.h) is moved aside as "NAME.yqd.corrupt",
// never deleted, with a warning naming it; the game then goes on as if the file were missing. So is an entry
// of that name that is not a regular file (a folder, a FIFO, a device, a symbolic link), which is never
// opened.
//
// A write that fails never stops the game: the error is logged naming the file and the cause, the game goes
// on with its state in memory, and the next save (of any file) writes the kept bytes again; the names still
// unwritten are the data folder's Unwritten().

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "game/common/helpers/JsonHelper.h"
#include "game/common/json/JsonCodec.h"
#include "game/configs/GameConfig.h"
#include "game/core/save/SavedValueChecks.h"
#include "game/core/services/IService.h"

namespace Vexmoor {

class SaveService : public IService {
public:
    static constexpr std::string_view FileExtension = ".yqd";
    static constexpr std::string_view GameConfigFileName = "gameConfig.yqd";
    static constexpr std::string_view CorruptSuffix = ".corrupt";

    // The save files lie in `folder`, the session's persistent data folder.
    explicit SaveService(engine::DataFolder folder);

    const engine::DataFolder& Folder() const noexcept { return _folder; }

    // Whether the file `name` + ".yqd" exists. An entry of that name that is not a regular file is moved
    // aside and does not count.
    bool CheckFileExists(std::string_view name) const;

    // Replaces the whole file `fileName` by the record stream holding `jsonString`. False (with an error
    // logged) when it could not be written.
    bool SaveFile(std::string_view jsonString, std::string_view fileName);
    // The text of the file's root string. A missing file logs the warning "File not found"; an unreadable one
    // is moved aside; both give nothing.
    std::optional<std::string> LoadFile(std::string_view fileName);

    void SaveGameConfig(const GameConfig& gameConfig);
    // Every field present in "gameConfig.yqd" overwrites the same field of `configInstance`; absent fields
    // keep their values. A missing or unreadable file changes nothing.
    void LoadGameConfig(GameConfig& configInstance);

    // A squad member's stats under `name` + ".yqd".
    template <class TStats>
    void SaveCharacterStats(const TStats& stats, std::string_view name) {
        SaveFile(ToJsonText(stats, true), FileNameOf(name));
    }
    // The stats saved under `name` + ".yqd" (fields absent from the file keep TStats' defaults); nothing when
    // the file is missing or unreadable.
    template <class TStats>
    std::optional<TStats> LoadCharacterStats(std::string_view name) {
        TStats stats{};
        if (!LoadRecord(FileNameOf(name), stats))
            return std::nullopt;
        return stats;
    }

    // The items of an equipment kind, as {"Items": [...]}, under `name` + ".yqd".
    template <class TItem>
    void SaveEquipItems(std::string_view name, std::span<const TItem> saveData) {
        SaveFile(JsonHelper::ToJson(saveData, true), FileNameOf(name));
    }
    template <class TItem>
    void SaveEquipItems(std::string_view name, const std::vector<TItem>& saveData) {
        SaveEquipItems(name, std::span<const TItem>(saveData));
    }
    // The items saved under `name` + ".yqd"; nothing when the file is missing or unreadable.
    template <class TItem>
    std::optional<std::vector<TItem>> LoadEquipItems(std::string_view name) {
        JsonHelper::Wrapper<TItem> wrapper;
        if (!LoadRecord(FileNameOf(name), wrapper))
            return std::nullopt;
        return std::move(wrapper.Items);
    }

    // The text of the application's built-in text resource `fileName`; nothing when there is none.
    std::optional<std::string> LoadFileFromResources(std::string_view fileName) const;

    // `name` + ".yqd".
    static std::string FileNameOf(std::string_view name);

private:
    // Overlays the fields present in the file onto `record`. False (and `record` unchanged) when the file is
    // missing or unreadable; an unreadable file is moved aside.
    template <class T>
    bool LoadRecord(std::string_view fileName, T& record) {
        const std::optional<std::string> text = LoadFile(fileName);
        if (!text)
            return false;
        try {
            const Json parsed = ParseJson(*text);
            T candidate = record;
            ReadJson(parsed, candidate, JsonReadMode::Overlay);
            if constexpr (requires { CheckSavedValues(parsed, candidate); })
                CheckSavedValues(parsed, candidate);
            record = std::move(candidate);
        } catch (const JsonFormatError& e) {
            MoveAsideUnreadable(fileName, e.what());
            return false;
        }
        return true;
    }

    // Renames the unreadable file to "NAME.corrupt" (or "NAME.corrupt.N" when that exists) and warns.
    void MoveAsideUnreadable(std::string_view fileName, const std::string& reason);

    engine::DataFolder _folder;
};

}  // namespace Vexmoor
