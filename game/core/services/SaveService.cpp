/*
 * Stores and loads save files in the data folder, passing the text through SaveFileFormat on the
 * way out and back. Loading reports both a missing and an undecodable file as an empty optional,
 * but an undecodable one is first renamed, so that a later save under the same name does not
 * overwrite it.
 */
#include "core/services/SaveService.h"

#include "core/save/SaveFileFormat.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace Vexmoor {

namespace {
// How many numbered names are tried for a moved-aside file before giving up.
constexpr int kMaxCorruptCopies = 1000;
}  // namespace

std::string SaveService::FileNameOf(std::string_view name) {
    std::string out(name);
    out += FileExtension;
    return out;
}

// Adds the extension itself, whereas SaveFile and LoadFile use the name exactly as passed.
bool SaveService::CheckFileExists(std::string_view name) const { return engine::DataFolder::Exists(FileNameOf(name)); }

void SaveService::SaveFile(std::string_view jsonString, std::string_view fileName) {
    engine::DataFolder::WriteAll(fileName, SaveFileFormat::Encode(jsonString));
}

std::optional<std::string> SaveService::LoadFile(std::string_view fileName) {
    const std::optional<std::string> bytes = engine::DataFolder::ReadAll(fileName);
    if (!bytes) {
        engine::Log::Warning("File not found");
        return std::nullopt;
    }
    // Only a format error counts as an unreadable file; other exceptions pass on to the caller and
    // leave the file where it is.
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

void SaveService::LoadGameConfig(GameConfig& configInstance) { LoadRecord(GameConfigFileName, configInstance); }

std::optional<std::string> SaveService::LoadFileFromResources(std::string_view fileName) const {
    return engine::Resources::LoadText(fileName);
}

// Tries the base name first, then ".1", ".2" and so on up to ".1000", and skips names already
// taken so that earlier copies are kept.
void SaveService::MoveAsideUnreadable(std::string_view fileName, const std::string& reason) {
    const std::string base = std::string(fileName) + std::string(CorruptSuffix);
    for (int n = 0; n <= kMaxCorruptCopies; ++n) {
        const std::string aside = n == 0 ? base : base + "." + std::to_string(n);
        if (engine::DataFolder::Exists(aside)) continue;
        if (engine::DataFolder::MoveAside(fileName, aside)) {
            engine::Log::Warning("Save file \"" + std::string(fileName) + "\" cannot be read (" + reason +
                                 "); moved aside as \"" + aside + "\"");
            return;
        }
        // With the source gone no other name can succeed, so the search stops; otherwise the next
        // name is tried.
        if (!engine::DataFolder::Exists(fileName)) break;
    }
    engine::Log::Warning("Save file \"" + std::string(fileName) + "\" cannot be read (" + reason +
                         ") and could not be moved aside");
}

}  // namespace Vexmoor
