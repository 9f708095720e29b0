/*
 * Matches scene names exactly, including case, and picks events by index, so reordering
 * kMusicEvents changes which music a scene gets.
 */
#include "audio/SceneMusic.h"

namespace kelvane {

std::string_view SceneMusic(const std::string& scene) {
    if (scene == "NEWESTMAINMENU" || scene == "Credits") {
        return kMusicEvents[0];
    }
    if (scene == "NEWCRYSTALMAP4" || scene == "FinalLava02") {
        return kMusicEvents[1];
    }
    if (scene == "FORESTSTAGE") {
        return kMusicEvents[2];
    }
    return {};
}

}  // namespace kelvane
