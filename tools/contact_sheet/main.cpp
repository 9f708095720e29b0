// Puts screenshots side by side on one captioned PNG, so that the whole game
// can be judged at a glance (scripts/contact-sheet.sh takes the screenshots).
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "ContactSheet.h"
#include "OutputFile.h"

namespace {

const char* const kUsage =
    R"(usage: contact_sheet --out FILE [--columns N] [--font TTF] CAPTION=PNG...

Scales each PNG to a 480 x 270 tile, writes CAPTION under it, and lays the
tiles out left to right, top to bottom, N to a row (default 4).
)";

// A file that cannot be opened gives an empty vector, which CaptionFont treats as unusable, so a
// missing font costs the captions but not the sheet.
std::vector<unsigned char> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Status 2 marks a bad command line; unreadable pictures and a failed write return 1 instead.
int Usage(const std::string& problem) {
    std::cerr << "contact_sheet: " << problem << "\n" << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace kelvane::content;
    std::string out, fontPath = "/usr/share/fonts/truetype/open-sans/OpenSans-Semibold.ttf";
    SheetLayout layout;
    std::vector<SheetTile> tiles;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // An option given last, without its value, matches none of the option branches and ends up
        // reported as an unknown argument.
        const bool hasValue = i + 1 < argc;
        if (argument == "--out" && hasValue) {
            out = argv[++i];
        } else if (argument == "--font" && hasValue) {
            fontPath = argv[++i];
        } else if (argument == "--columns" && hasValue) {
            try {
                // std::stoi throws both for text that is not a number and for one too large for
                // int; the handler covers the two cases.
                layout.columns = std::stoi(argv[++i]);
            } catch (const std::exception&) {
                return Usage("--columns needs a number");
            }
            if (layout.columns < 1) return Usage("--columns needs a number above 0");
        } else if (const auto equals = argument.find('='); equals != std::string::npos) {
            const std::string path = argument.substr(equals + 1);
            auto picture = DecodePng(path);
            if (!picture) {
                std::cerr << "contact_sheet: cannot read " << path << "\n";
                return 1;
            }
            tiles.push_back({argument.substr(0, equals), std::move(*picture)});
        } else {
            return Usage("unknown argument " + argument);
        }
    }
    // Tested before the output is opened, so a bad command line does not truncate an existing
    // sheet.
    if (out.empty() || tiles.empty()) return Usage("needs --out and at least one picture");
    const CaptionFont font(ReadBytes(fontPath));
    if (!font.Usable()) std::cerr << "contact_sheet: no font at " << fontPath << ", no captions\n";
    std::ofstream file(out, std::ios::binary);
    file << EncodePng(ComposeContactSheet(tiles, layout, font));
    // This also catches a failed open: the stream is then already in a failed state, and writing
    // to it does not clear that.
    if (!file) {
        std::cerr << "contact_sheet: cannot write " << out << "\n";
        return 1;
    }
    return 0;
}
