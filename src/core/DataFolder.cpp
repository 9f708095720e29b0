/*
 * Chooses the data folder by looking for the engine configuration, without changing anything on
 * disk.
 */
#include "core/DataFolder.h"

#include "platform/WritableFolder.h"

namespace kelvane {

bool HoldsGameData(const std::filesystem::path& folder) {
    std::error_code error;
    // The error code makes an unreadable path count as false instead of throwing.
    return std::filesystem::is_regular_file(folder / "Config" / "EngineConfig.xml", error);
}

DataFolder FindDataFolder(const std::filesystem::path& workingDirectory,
                          const std::optional<std::filesystem::path>& executable) {
    if (HoldsGameData(workingDirectory) || !executable) {
        return {workingDirectory, false};
    }
    // From /usr/bin/kelvane this gives /usr/share/kelvane.
    const auto installed = (executable->parent_path() / kInstalledDataFolder).lexically_normal();
    if (HoldsGameData(installed)) {
        return {installed, true};
    }
    return {workingDirectory, false};
}

bool EditorCanSaveIn(const DataFolder& data) {
    // An installed copy is refused before the disk is asked.
    return !data.installed && platform::IsWritableFolder(data.path);
}

}  // namespace kelvane
