/*
 * Turns the text of a level source into a LevelSource and checks it as a whole before handing it
 * back. ParseLevel walks the lines once: a keyword line sets one value, while the legend, entities
 * and map sections move the same line index on to their end line. Legend and entity lines go
 * through parsers of their own, which report a bad line by its number. Validate runs last, because
 * its rules tie together sections that may come in different orders. Later cell lookups rely on
 * those checks.
 */
#include "LevelSource.h"

#include <set>
#include <sstream>

namespace kelvane::content {

namespace {

const std::map<std::string, CellKind> kKinds = {
    {"floor", CellKind::Floor},     {"wall", CellKind::Wall},   {"breakable", CellKind::Breakable},
    {"player", CellKind::Player},   {"enemy", CellKind::Enemy}, {"item", CellKind::Item},
    {"trigger", CellKind::Trigger}, {"prop", CellKind::Prop}};

// Empty pieces are dropped, so "a,,b" gives a and b, and an empty text gives an empty list.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> items;
    std::istringstream in(text);
    for (std::string item; std::getline(in, item, ',');) {
        if (!item.empty()) items.push_back(item);
    }
    return items;
}

// Reads the numbers on both sides of the first x, so "2x1.5" gives {2, 1.5}. The substr calls
// count on Fail not returning, as x would otherwise be npos.
glm::vec2 ParseSize(const SourceText& source, int line, const std::string& text) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) source.Fail(line, "'" + text + "' should be WIDTHxHEIGHT");
    return {ParseFloat(source, line, text.substr(0, x)),
            ParseFloat(source, line, text.substr(x + 1))};
}

// The symbol must be followed by a space, which keeps a longer word from being read as a symbol
// and a kind. Words that SplitOption refuses become tile names, in the order written.
LegendEntry ParseLegendLine(const SourceText& source, const SourceLine& line) {
    const std::string& text = line.text;
    const std::size_t at = text.find_first_not_of(' ');
    if (at == std::string::npos || at + 1 >= text.size() || text[at + 1] != ' ') {
        source.Fail(line.number, "a legend line is: CHAR KIND [TILE...] [key=value...]");
    }
    LegendEntry entry;
    entry.symbol = text[at];
    const std::vector<std::string> w = Words(text.substr(at + 1));
    if (w.empty() || !kKinds.contains(w[0])) source.Fail(line.number, "unknown cell kind");
    entry.kind = kKinds.at(w[0]);
    for (std::size_t i = 1; i < w.size(); ++i) {
        std::string key, value;
        if (!SplitOption(w[i], key, value)) {
            entry.tiles.push_back(w[i]);
        } else if (key.size() == 6 && key.starts_with("edge-") &&
                   std::string("nsew").find(key[5]) != std::string::npos) {
            // The length test makes key[5] the side letter: "edge-n=a,b" stores 'n' with the list
            // a and b. Entries keep the order written, which matters because TilesFor takes the
            // first side that fits.
            entry.edges.emplace_back(key[5], SplitList(value));
        } else if (key == "under" && value.size() == 1) {
            entry.under = value[0];
        } else if (key == "template") {
            entry.entityTemplate = source.Path().parent_path() / value;
        } else if (key == "name") {
            entry.name = value;
        } else if (key == "script") {
            entry.script = value;
        } else if (key == "audio") {
            entry.audio = value;
        } else if (key == "box") {
            entry.box = ParseSize(source, line.number, value);
        } else if (key == "size") {
            entry.size = ParseSize(source, line.number, value);
        } else if (key == "offset") {
            entry.offset = ParseSize(source, line.number, value);
        } else if (key == "layer") {
            entry.layer = ParseInt(source, line.number, value);
        } else if (key == "children") {
            for (const std::string& child : SplitList(value)) {
                // With "shadow.xml:dark" the file is shadow.xml and the tile is dark. Without a
                // colon, substr(0, npos) takes the whole text as the file and the tile stays
                // empty.
                const std::size_t colon = child.find(':');
                entry.children.emplace_back(
                    source.Path().parent_path() / child.substr(0, colon),
                    colon == std::string::npos ? "" : child.substr(colon + 1));
            }
        } else {
            source.Fail(line.number, "unknown legend option '" + key + "'");
        }
    }
    return entry;
}

// These keys must match the branches of Apply in the level writer. A key listed here without a
// branch there would be accepted and change nothing.
const std::set<std::string> kPlacedOptions = {"name",   "size",   "script", "texture",   "uv",
                                              "layer",  "hidden", "colour", "text",      "spacing",
                                              "parent", "offset", "anim",   "audio",     "audio2",
                                              "flag",   "font",   "tile",   "frame-time"};

// Splits at spaces, keeping a value written key="with spaces" whole.
std::vector<std::string> SplitQuoted(const SourceText& source, int line, const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    for (const char c : text) {
        // The quote marks are dropped and only switch the mode, so text="Press start" yields the
        // single word text=Press start.
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ' ' && !quoted) {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (quoted) source.Fail(line, "a quoted value is not closed");
    if (!word.empty()) words.push_back(word);
    return words;
}

// Reads "Panel 10 -4 layer=3" as Panel.xml in the templates folder, at {10, -4}, with one option.
// Option values stay text until Apply reads them, since what they need depends on the template's
// components.
PlacedEntity ParsePlacedLine(const SourceText& source, const SourceLine& line,
                             const std::filesystem::path& templates) {
    const std::vector<std::string> w = SplitQuoted(source, line.number, line.text);
    if (w.size() < 3) source.Fail(line.number, "a placed entity is: TEMPLATE X Y [key=value...]");
    PlacedEntity placed;
    placed.line = line.number;
    placed.entityTemplate = templates / (w[0] + ".xml");
    placed.position = {ParseFloat(source, line.number, w[1]),
                       ParseFloat(source, line.number, w[2])};
    for (std::size_t i = 3; i < w.size(); ++i) {
        std::string key, value;
        if (!SplitOption(w[i], key, value) || !kPlacedOptions.contains(key)) {
            source.Fail(line.number, "unknown entity option '" + w[i] + "'");
        }
        // A list rather than a map, because options are applied in the order written: tile sets
        // the texture path too, so a texture option after it wins.
        placed.options.emplace_back(key, value);
    }
    return placed;
}

void Validate(const SourceText& source, const LevelSource& level, int mapLine) {
    if (level.scene.empty() || level.templates.empty()) {
        source.Fail(1, "a scene needs 'scene' (or 'prefab' or 'grid') and 'templates'");
    }
    if (level.output == OutputKind::Prefab && (level.HasMap() || level.placed.empty())) {
        source.Fail(1, "a prefab is placed entities only, without a map");
    }
    if (level.output == OutputKind::Grid && (!level.HasMap() || !level.placed.empty())) {
        source.Fail(1, "a grid is a map only, without placed entities");
    }
    if (!level.HasMap()) {
        if (!level.legend.empty()) source.Fail(1, "a legend needs a map");
        if (level.placed.empty()) source.Fail(1, "the scene has neither a map nor entities");
        return;
    }
    if (level.tileset.empty()) source.Fail(1, "a level with a map needs a 'tileset'");
    for (const auto& [symbol, entry] : level.legend) {
        // PickTile takes a remainder over the size of the list, so a kind that is drawn from the
        // legend must have a tile to pick. Items may go without one and keep their template's
        // look.
        const bool drawn = entry.kind == CellKind::Floor || entry.kind == CellKind::Wall ||
                           entry.kind == CellKind::Prop || entry.kind == CellKind::Breakable;
        if (drawn && entry.tiles.empty()) {
            source.Fail(1, std::string("legend '") + symbol + "' needs a tile");
        }
        const bool placesTemplate = entry.kind == CellKind::Player ||
                                    entry.kind == CellKind::Enemy || entry.kind == CellKind::Item;
        if (placesTemplate && entry.entityTemplate.empty()) {
            source.Fail(1, std::string("legend '") + symbol + "' needs template=FILE");
        }
        // The writer looks up the under character to draw the floor beneath a marker, and TilesFor
        // compares neighbouring cells by it.
        const bool marker = entry.kind != CellKind::Floor && entry.kind != CellKind::Wall;
        if (marker && (!level.legend.contains(entry.under) ||
                       level.legend.at(entry.under).kind != CellKind::Floor)) {
            source.Fail(1, std::string("legend '") + symbol + "' needs under= a floor character");
        }
    }
    int players = 0;
    for (int row = 0; row < level.Height(); ++row) {
        // Width comes from the first row alone, and At indexes each row with it, so a shorter row
        // would be read past its end.
        if (static_cast<int>(level.rows[row].size()) != level.Width()) {
            source.Fail(mapLine + row, "all map rows must have the same width");
        }
        for (char c : level.rows[row]) {
            if (!level.legend.contains(c)) {
                source.Fail(mapLine + row, std::string("'") + c + "' is not in the legend");
            }
            players += level.legend.at(c).kind == CellKind::Player;
        }
    }
    if (level.output == OutputKind::Scene && players != 1) {
        source.Fail(mapLine, "a level needs exactly one player start");
    }
    if (level.output == OutputKind::Grid && players != 0) {
        source.Fail(mapLine, "a grid holds map cells only, no player");
    }
}

}  // namespace

const LegendEntry& LevelSource::At(int column, int row) const {
    // The row comes first in the index, the column second. Neither is checked, so callers keep
    // them within Height and Width; a character absent from the legend makes at throw.
    return legend.at(rows[row][column]);
}

char LevelSource::GroundSymbol(int column, int row) const {
    // A marker answers with the floor under it, so a cell with an enemy on grass counts as grass
    // when neighbours are compared.
    const LegendEntry& entry = At(column, row);
    return entry.under != 0 ? entry.under : entry.symbol;
}

LevelSource ParseLevel(const SourceText& source) {
    LevelSource level;
    const auto& lines = source.Lines();
    int mapLine = 0;
    // The section loops below advance this same i and leave it on their end line, which the ++i
    // here then steps over.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string> w = Words(lines[i].text);
        if (w.empty()) continue;
        const int line = lines[i].number;
        if ((w[0] == "scene" || w[0] == "prefab" || w[0] == "grid") && w.size() == 2) {
            level.scene = w[1];
            level.output = w[0] == "scene"    ? OutputKind::Scene
                           : w[0] == "prefab" ? OutputKind::Prefab
                                              : OutputKind::Grid;
        } else if (w[0] == "tileset" && w.size() == 2) {
            level.tileset = source.Path().parent_path() / w[1];
        } else if (w[0] == "templates" && w.size() == 2) {
            level.templates = source.Path().parent_path() / w[1];
        } else if (w[0] == "cell" && w.size() == 2) {
            level.cell = ParseFloat(source, line, w[1]);
        } else if (w[0] == "origin" && w.size() == 3) {
            level.topLeft =
                glm::vec2{ParseFloat(source, line, w[1]), ParseFloat(source, line, w[2])};
        } else if (w[0] == "seed" && w.size() == 2) {
            level.seed = static_cast<unsigned>(ParseInt(source, line, w[1]));
        } else if (w[0] == "attach" && (w.size() == 4 || w.size() == 5)) {
            std::string key, tile;
            if (w.size() == 5 && (!SplitOption(w[4], key, tile) || key != "tile")) {
                source.Fail(line, "an attach line is: attach FILE X Y [tile=NAME]");
            }
            level.attachments.push_back(
                {source.Path().parent_path() / w[1],
                 {ParseFloat(source, line, w[2]), ParseFloat(source, line, w[3])},
                 tile});
        } else if (w[0] == "legend") {
            for (++i; i < lines.size() && Words(lines[i].text) != std::vector<std::string>{"end"};
                 ++i) {
                if (Words(lines[i].text).empty()) continue;
                const LegendEntry entry = ParseLegendLine(source, lines[i]);
                if (!level.legend.emplace(entry.symbol, entry).second) {
                    source.Fail(lines[i].number, "legend character used twice");
                }
            }
        } else if (w[0] == "entities") {
            // Each entity's path is joined to the templates folder as its line is read, so the
            // folder has to be known by then.
            if (level.templates.empty()) source.Fail(line, "'templates' must come before entities");
            for (++i; i < lines.size() && Words(lines[i].text) != std::vector<std::string>{"end"};
                 ++i) {
                if (Words(lines[i].text).empty()) continue;
                level.placed.push_back(ParsePlacedLine(source, lines[i], level.templates));
            }
        } else if (w[0] == "map") {
            mapLine = line + 1;
            // Rows are kept exactly as written: leading spaces count as cells, and only a bare end
            // closes the section.
            for (++i; i < lines.size() && lines[i].text != "end"; ++i) {
                level.rows.push_back(lines[i].text);
            }
        } else {
            source.Fail(line, "unknown line '" + w[0] + "'");
        }
    }
    Validate(source, level, mapLine);
    return level;
}

}  // namespace kelvane::content
