/*
 * Reads a bank's XML into a map from event path to music file. An unreadable or malformed file
 * gives no bank, while a refused entry is skipped and the others are kept.
 */
#include "audio/MusicBank.h"

#include <pugixml.hpp>

#include "base/Log.h"
#include "format/PlainName.h"
#include "platform/FileRead.h"

namespace kelvane {

std::optional<MusicBank> ReadMusicBank(const std::string& path) {
    std::string text;
    try {
        text = platform::ReadFileText(path);
    } catch (const platform::FileReadError& unread) {
        // A missing file is left to the caller without a word; other read failures are logged.
        if (!unread.Missing()) {
            Log()->warn("{}", unread.what());
        }
        return std::nullopt;
    }
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) {
        return std::nullopt;
    }
    // A missing Bank gives a null node whose child is null too, so one test covers both levels.
    const pugi::xml_node events = document.child("Bank").child("Events");
    if (!events) {
        return std::nullopt;
    }
    MusicBank bank;
    for (const pugi::xml_node event : events.children()) {
        const pugi::xml_attribute file = event.attribute("File");
        if (!file) {
            continue;
        }
        // The file is opened as it stands: a path leading outside the data
        // folders is refused.
        if (!IsPlainAssetPath(file.value())) {
            Log()->warn("Music bank '{}': event '{}' names '{}', which is no file under Assets",
                        path, event.attribute("Path").value(), file.value());
            continue;
        }
        // When a path is repeated, the later entry replaces the earlier.
        bank.eventFiles[event.attribute("Path").value()] = file.value();
    }
    return bank;
}

}  // namespace kelvane
