// Checks the game's data for the faults that would only show once the game
// runs: crashes on load, soft locks, white quads, silence.
#include <cstdio>
#include <string>

#include "Checks.h"
#include "Regeneration.h"

namespace {

// A raw string, so the line breaks and quotes print as written; the text starts right after the
// opening parenthesis to avoid a blank first line.
const char* const kUsage = R"(usage: content_check [--root DIR] [--compare GENERATED]

Checks the content below DIR (default: the current folder): XML roots and
entity counts, the element layout of every entity, entity types, states and
enumerated names, scripts, the game scripts and scene folder, configuration,
music banks, animation files and the states entities start in, textures and
PNG rules (transparent corners, hard alpha), sounds (every fixed path, 16-bit
PCM, peaks below -1 dBFS, no clicks), per level the camera, player, triggers
and map cells, and per scene its scripts: the components each needs, timer
scripts at most once, the scripts the scene needs and the named entities
the tutorial triggers look up; texts only use the atlases' glyphs. Each
level with a map is walked from the start: its way out and everything
placed in it can be reached, the dungeon's way out needs fewer broken walls
than shake it and its tutorial triggers come in order, sleeping enemies
have a trigger to wake them, the camera never shows past the map (in the
configured window or a 1920 x 1080 full screen, whichever is larger), the
shortcut points are floor. The editor's five prefabs
and a grid exist.

--compare GENERATED  instead compares files freshly generated into GENERATED
                     with the committed ones under DIR, byte for byte.

Prints one line per finding; exits 1 when there is an error.
)";

}  // namespace

// The exit code is 0 without errors, 1 with at least one, and 2 for a wrong command line, so a
// calling script can tell bad content from a bad call.
int main(int argc, char** argv) {
    using namespace kelvane::content;
    std::filesystem::path root = ".";
    std::filesystem::path generated;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option counts only when a value follows it. A trailing "--root" therefore falls
        // through to the usage text instead of reading past the arguments.
        if (arg == "--root" && i + 1 < argc) {
            root = argv[++i];
        } else if (arg == "--compare" && i + 1 < argc) {
            generated = argv[++i];
        } else {
            std::printf("%s", kUsage);
            return arg == "--help" || arg == "-h" ? 0 : 2;
        }
    }
    Report report;
    if (!generated.empty()) {
        // Comparing replaces the content checks: the tree is not loaded, and the report holds only
        // what the comparison finds.
        CompareGenerated(generated, root, report);
    } else {
        // The tree is loaded once and passed to each check as const, and faults met while loading
        // land in the same report as the checks' own.
        const ContentTree tree = LoadContentTree(root, report);
        CheckEntityDocuments(tree, report);
        CheckGameFlow(tree, report);
        CheckAssets(tree, report);
        CheckLevels(tree, report);
        CheckScripts(tree, report);
        CheckRoutes(tree, report);
        CheckEditorFiles(tree, report);
    }
    std::printf("content check: %d errors, %d warnings\n", report.Errors(), report.Warnings());
    // Warnings are printed but do not fail the run: 0 errors and 5 warnings still exit with 0.
    return report.Errors() == 0 ? 0 : 1;
}
