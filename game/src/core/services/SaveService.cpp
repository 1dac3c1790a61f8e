/*
 * Stores JSON texts as encoded files in one data folder and loads them back. Saving passes the
 * text through SaveFileFormat::Encode before the folder writes it; loading reads the bytes and
 * decodes them. A file that is malformed or not a regular file is moved aside if possible.
 * LoadFile returns nullopt for these as well as for a missing file, and only the log tells the
 * cases apart.
 */
#include "game/core/services/SaveService.h"

#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"
#include "game/core/save/SaveFileFormat.h"

namespace Vexmoor {

SaveService::SaveService(engine::DataFolder folder) : _folder(std::move(folder)) {}

std::string SaveService::FileNameOf(std::string_view name) {
    std::string out(name);
    out += FileExtension;
    return out;
}

// Expects the name without its extension, whereas SaveFile and LoadFile use the file name just as
// given.
bool SaveService::CheckFileExists(std::string_view name) const {
    const std::string fileName = FileNameOf(name);
    // A folder, FIFO, device or link of that name is moved aside (with a warning) and counts as missing.
    _folder.SetAsideIfNotRegular(fileName);
    return _folder.Exists(fileName);
}

bool SaveService::SaveFile(std::string_view jsonString, std::string_view fileName) {
    std::string bytes;
    try {
        // Encoding comes before any write, so a text that Encode refuses never reaches
        // TryWriteAll.
        bytes = SaveFileFormat::Encode(jsonString);
    } catch (const std::invalid_argument& e) {
        engine::Log::Error("Cannot write the save file \"" + std::string(fileName) + "\": " + e.what());
        _folder.NoteUnwritten(fileName, true);
        return false;
    }
    // Withdraws the mark that an earlier refused text may have left for this file, now that this
    // one could be encoded.
    _folder.NoteUnwritten(fileName, false);
    return _folder.TryWriteAll(fileName, bytes);
}

std::optional<std::string> SaveService::LoadFile(std::string_view fileName) {
    std::optional<std::string> bytes;
    try {
        bytes = _folder.ReadAll(fileName);
    } catch (const engine::NotRegularFileError& e) {
        MoveAsideUnreadable(fileName, "it is " + e.Kind() + ", not a regular file");
        return std::nullopt;
    }
    if (!bytes) {
        engine::Log::Warning("File not found");
        return std::nullopt;
    }
    try {
        return SaveFileFormat::Decode(*bytes);
    } catch (const SaveFormatError& e) {
        MoveAsideUnreadable(fileName, e.what());
        return std::nullopt;
    }
}

void SaveService::SaveGameConfig(const GameConfig& gameConfig) {
    SaveFile(ToJsonText(gameConfig, true), GameConfigFileName);
}

void SaveService::LoadGameConfig(GameConfig& configInstance) {
    LoadRecord(GameConfigFileName, configInstance);
}

// Resource texts come back as they are, without passing through SaveFileFormat.
std::optional<std::string> SaveService::LoadFileFromResources(std::string_view fileName) const {
    return engine::Resources::LoadText(fileName);
}

void SaveService::MoveAsideUnreadable(std::string_view fileName, const std::string& reason) {
    // The move can fail. The file is then left in place and only the warning differs; LoadFile
    // returns nullopt either way.
    if (const auto aside = _folder.MoveAsideNumbered(fileName, CorruptSuffix)) {
        engine::Log::Warning("Save file \"" + std::string(fileName) + "\" cannot be read (" + reason +
                             "); moved aside as \"" + *aside + "\"");
        return;
    }
    engine::Log::Warning("Save file \"" + std::string(fileName) + "\" cannot be read (" + reason +
                         ") and could not be moved aside");
}

}  // namespace Vexmoor
