/*
 * Reads a text description of pixel art into a SpriteSheet, then derives texture coordinates and
 * pixels from it. SheetParser fills the palette, the named art blocks and the frames in file
 * order, so things must be defined before they are used. Each frame is flattened into one
 * cell-sized block and stored among the parts under its own name, which is how later frames can
 * stamp it and how RenderFrameArt finds it. RenderSheet then scales these cells into the final
 * image.
 */
#include "SpriteSheet.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace kelvane::content {

namespace {

Rgba ParseColour(const SourceText& source, int line, const std::string& text) {
    if (text == "transparent") return {};
    const bool hex = text.size() == 7 && text[0] == '#' &&
                     std::all_of(text.begin() + 1, text.end(),
                                 [](unsigned char c) { return std::isxdigit(c) != 0; });
    if (!hex) source.Fail(line, "colour '" + text + "' is not #rrggbb");
    // "#ff8000" is read in pairs at 1, 3 and 5, giving 255, 128 and 0. The check above ensures
    // stoi sees only hex digits.
    const auto channel = [&](int at) {
        return static_cast<std::uint8_t>(std::stoi(text.substr(at, 2), nullptr, 16));
    };
    return {channel(1), channel(3), channel(5), 255};
}

// Both characters mean "nothing drawn here" and cannot be given a colour in the palette.
bool IsTransparent(char c) {
    return c == '.' || c == ' ';
}

// Fills the sheet it is given while walking the source. row_ and column_ are the grid place of the
// next frame; they carry on across included files.
class SheetParser {
public:
    explicit SheetParser(SpriteSheet& sheet) : sheet_(sheet) {}

    void Parse(const SourceText& source) {
        const auto& lines = source.Lines();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::vector<std::string> words = Words(lines[i].text);
            if (words.empty()) continue;
            const int line = lines[i].number;
            const std::string& key = words[0];
            if (key == "include" && words.size() == 2) {
                // The included file goes through the same parser, so its palette, parts and frames
                // join this sheet at the current position. Its path is relative to the file that
                // includes it.
                Parse(SourceText::Load(source.Path().parent_path() / words[1]));
            } else if (key == "palette") {
                // The block parsers return the index of their 'end' line, and the loop's own
                // increment then steps past it.
                i = ParsePalette(source, i + 1);
            } else if (key == "part" && words.size() == 2) {
                ArtBlock block;
                i = ParseArt(source, i + 1, block, nullptr);
                if (!sheet_.parts.emplace(words[1], std::move(block)).second) {
                    source.Fail(line, "part '" + words[1] + "' is defined twice");
                }
            } else if (key == "frame" && words.size() == 2) {
                i = ParseFrame(source, i + 1, words[1], line);
            } else if (key == "row" && words.size() == 1) {
                // A row that is already empty is not skipped, so 'row' right after a full row, or
                // before the first frame, changes nothing.
                if (column_ > 0) NextRow();
            } else {
                ParseSetting(source, line, words);
            }
        }
    }

private:
    void ParseSetting(const SourceText& source, int line, const std::vector<std::string>& w) {
        // Reads the value at the given word and insists that it is present, whole and above zero.
        const auto number = [&](std::size_t at) {
            if (at >= w.size()) source.Fail(line, "'" + w[0] + "' needs more values");
            const int value = ParseInt(source, line, w[at]);
            if (value <= 0) source.Fail(line, "'" + w[0] + "' must be positive");
            return value;
        };
        if (w[0] == "output" && w.size() >= 2) {
            // Some fixed texture paths have spaces in them.
            sheet_.output = w[1];
            for (std::size_t i = 2; i < w.size(); ++i) sheet_.output += " " + w[i];
        } else if (w[0] == "scale") {
            sheet_.scale = number(1);
        } else if (w[0] == "cell") {
            sheet_.cellWidth = number(1);
            // The cell size has to be set before the first frame and then stay: Flatten builds
            // blocks at the current size, and RenderFrameArt later reads them at the final one.
            sheet_.cellHeight = number(2);
        } else if (w[0] == "pad") {
            sheet_.pad = number(1);
            if (sheet_.pad < 2) source.Fail(line, "cells need a gutter of at least 2 texels");
        } else if (w[0] == "columns") {
            sheet_.columns = number(1);
        } else {
            source.Fail(line, "unknown line '" + w[0] + "'");
        }
    }

    std::size_t ParsePalette(const SourceText& source, std::size_t i) {
        const auto& lines = source.Lines();
        for (; i < lines.size(); ++i) {
            const std::vector<std::string> words = Words(lines[i].text);
            if (words.empty()) continue;
            if (words[0] == "end") return i;
            // A '#' starts the colour, so the comment rule cannot split it.
            std::vector<std::string> entry;
            std::istringstream in(lines[i].text);
            for (std::string word; in >> word;) entry.push_back(word);
            // Further words are ignored, which leaves room for a colour name.
            if (entry.size() < 2 || entry[0].size() != 1 || IsTransparent(entry[0][0])) {
                source.Fail(lines[i].number, "a palette line is: CHAR #rrggbb [name]");
            }
            // A repeated character replaces the earlier colour. Colours are looked up only at
            // rendering, so the change reaches frames parsed before it as well.
            sheet_.palette[entry[0][0]] = ParseColour(source, lines[i].number, entry[1]);
        }
        source.Fail(lines.back().number, "palette without 'end'");
    }

    // Art rows up to 'end'. In a frame, lines starting with '+' are stamps.
    std::size_t ParseArt(const SourceText& source, std::size_t i, ArtBlock& block,
                         std::vector<Stamp>* stamps) {
        const auto& lines = source.Lines();
        for (; i < lines.size(); ++i) {
            // Rows are taken as written, without the comment rule. A blank line is therefore a
            // transparent row and moves the rows after it down.
            const std::string& text = lines[i].text;
            std::vector<std::string> words;
            std::istringstream in(text);
            for (std::string word; in >> word;) words.push_back(word);
            if (words.size() == 1 && words[0] == "end") return i;
            // The '+' has to stand alone as the first word; a row such as "+++" is still art.
            // Parts pass no stamp list, so there it is always art.
            if (stamps != nullptr && !words.empty() && words[0] == "+") {
                stamps->push_back(ParseStamp(source, lines[i].number, words));
                continue;
            }
            std::string row = text;
            while (!row.empty() && row.back() == ' ') row.pop_back();
            for (char c : row) {
                if (!IsTransparent(c) && !sheet_.palette.contains(c)) {
                    source.Fail(lines[i].number, std::string("'") + c + "' is not in the palette");
                }
            }
            block.width = std::max(block.width, static_cast<int>(row.size()));
            block.rows.push_back(row);
        }
        source.Fail(lines.back().number, "art block without 'end'");
    }

    Stamp ParseStamp(const SourceText& source, int line, const std::vector<std::string>& w) {
        if (w.size() < 4)
            source.Fail(line, "a stamp is: + NAME X Y [turn|turn2|turn3] [flip] [flipv]");
        // Only names already defined are accepted, which also keeps a frame from stamping itself.
        if (!sheet_.parts.contains(w[1])) source.Fail(line, "no part or frame '" + w[1] + "'");
        // Negative positions are allowed here; Flatten checks where the drawn pixels land.
        Stamp stamp{w[1], ParseInt(source, line, w[2]), ParseInt(source, line, w[3])};
        for (std::size_t i = 4; i < w.size(); ++i) {
            if (w[i] == "flip") {
                stamp.flip = true;
            } else if (w[i] == "flipv") {
                stamp.flipV = true;
            } else if (w[i] == "turn" || w[i] == "turn2" || w[i] == "turn3") {
                // The fifth character of "turn2" or "turn3" is the number of quarter turns.
                stamp.turns = w[i] == "turn" ? 1 : w[i][4] - '0';
            } else {
                source.Fail(line, "a stamp is: + NAME X Y [turn|turn2|turn3] [flip] [flipv]");
            }
        }
        return stamp;
    }

    std::size_t ParseFrame(const SourceText& source, std::size_t i, const std::string& name,
                           int line) {
        Frame frame{name, row_, column_, {}};
        ArtBlock own;
        i = ParseArt(source, i, own, &frame.stamps);
        if (!own.rows.empty()) {
            // The frame's own rows become a part named like "<walk>" and the first stamp at 0, 0,
            // so the frame's other stamps draw over them.
            const std::string ownName = "<" + name + ">";
            sheet_.parts[ownName] = std::move(own);
            frame.stamps.insert(frame.stamps.begin(), Stamp{ownName, 0, 0, false});
        }
        // Frames and parts share one set of names, so a frame may not reuse a part's name either.
        if (sheet_.FindFrame(name) != nullptr || sheet_.parts.contains(name)) {
            source.Fail(line, "frame '" + name + "' is defined twice");
        }
        sheet_.parts[name] = Flatten(source, line, frame);
        sheet_.frames.push_back(std::move(frame));
        // Counts rows that hold a frame. With 3 columns the fourth frame goes to row 1, column 0
        // and makes this 2.
        sheet_.rows = row_ + 1;
        if (++column_ == sheet_.columns) NextRow();
        return i;
    }

    // The frame as one cell-sized block, so later frames can stamp it.
    ArtBlock Flatten(const SourceText& source, int line, const Frame& frame) {
        ArtBlock cell;
        cell.width = sheet_.cellWidth;
        cell.rows.assign(sheet_.cellHeight, std::string(sheet_.cellWidth, '.'));
        for (const Stamp& stamp : frame.stamps) {
            const ArtBlock part = Transformed(sheet_.parts.at(stamp.name), stamp);
            for (int y = 0; y < static_cast<int>(part.rows.size()); ++y) {
                const std::string& row = part.rows[y];
                for (int x = 0; x < static_cast<int>(row.size()); ++x) {
                    // Skipped characters let earlier stamps show through. One whose palette colour
                    // is 'transparent' is not skipped: it overwrites what lies below and so cuts a
                    // hole.
                    if (IsTransparent(row[x])) continue;
                    const int cx = stamp.x + x;
                    const int cy = stamp.y + y;
                    // Only drawn characters are tested, so the empty margin of a part may hang
                    // over the edge.
                    if (cx < 0 || cy < 0 || cx >= sheet_.cellWidth || cy >= sheet_.cellHeight) {
                        source.Fail(line, "frame '" + frame.name + "' draws outside its cell");
                    }
                    cell.rows[cy][cx] = row[x];
                }
            }
        }
        return cell;
    }

    // The part as the stamp draws it: turned first, then mirrored.
    static ArtBlock Transformed(const ArtBlock& part, const Stamp& stamp) {
        ArtBlock block;
        block.width = part.width;
        for (const std::string& row : part.rows) {
            // Rows can differ in length. Filling them to the full width gives the rectangle that
            // turning and mirroring need: "a" in a block 3 wide mirrors to "..a".
            block.rows.push_back(row + std::string(part.width - row.size(), '.'));
        }
        // Each pass is one quarter turn clockwise and swaps width and height: the rows "abc",
        // "def" become "da", "eb", "fc".
        for (int turn = 0; turn < stamp.turns; ++turn) {
            const int height = static_cast<int>(block.rows.size());
            ArtBlock turned;
            turned.width = height;
            turned.rows.assign(block.width, std::string(height, '.'));
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < block.width; ++x)
                    turned.rows[x][height - 1 - y] = block.rows[y][x];
            }
            block = std::move(turned);
        }
        if (stamp.flip) {
            for (std::string& row : block.rows) std::reverse(row.begin(), row.end());
        }
        if (stamp.flipV) std::reverse(block.rows.begin(), block.rows.end());
        return block;
    }

    void NextRow() {
        ++row_;
        column_ = 0;
    }

    SpriteSheet& sheet_;
    int row_ = 0;
    int column_ = 0;
};

}  // namespace

// The pointer refers into 'frames' and is valid only until that vector changes; null means no such
// name.
const Frame* SpriteSheet::FindFrame(const std::string& name) const {
    const auto found = std::find_if(frames.begin(), frames.end(),
                                    [&](const Frame& frame) { return frame.name == name; });
    return found == frames.end() ? nullptr : &*found;
}

UvRect SpriteSheet::FrameUv(const Frame& frame) const {
    const float width = static_cast<float>(TexelsWide());
    const float height = static_cast<float>(TexelsHigh());
    // The edges sit on the centres of the outermost texels, so filtering does not reach the
    // gutter. In column 0 with pad 2, cell width 16 and scale 2, left is 2.5 and right is 33.5,
    // the centres of texels 2 and 33.
    const float left = frame.column * CellTexelsWide() + pad + 0.5f;
    const float right = left + cellWidth * scale - 1.0f;
    const float top = frame.row * CellTexelsHigh() + pad + 0.5f;
    const float bottom = top + cellHeight * scale - 1.0f;
    // Image rows count from the top while v grows upwards, hence the subtraction from 1: point1 is
    // the lower left corner and point2 the upper right.
    return {{left / width, 1.0f - bottom / height}, {right / width, 1.0f - top / height}};
}

std::string SpriteSheet::Key() const {
    std::string key = output;
    std::replace(key.begin(), key.end(), '/', '\\');
    return key;
}

SpriteSheet ParseSpriteSheet(const SourceText& source) {
    SpriteSheet sheet;
    SheetParser(sheet).Parse(source);
    // Checked after the whole parse, because 'output' and the frames may come from an included
    // file.
    if (sheet.output.empty()) source.Fail(1, "the source names no 'output' PNG");
    if (sheet.frames.empty()) source.Fail(1, "the source has no frame");
    return sheet;
}

SpriteSheet LoadSpriteSheet(const std::filesystem::path& path) {
    return ParseSpriteSheet(SourceText::Load(path));
}

// Draws the flattened cell at one pixel per character, before scaling. Undrawn places keep the
// transparent colour a new Image starts with.
Image RenderFrameArt(const SpriteSheet& sheet, const Frame& frame) {
    const ArtBlock& cell = sheet.parts.at(frame.name);
    Image art(sheet.cellWidth, sheet.cellHeight);
    for (int y = 0; y < sheet.cellHeight; ++y) {
        for (int x = 0; x < sheet.cellWidth; ++x) {
            const char c = cell.rows[y][x];
            if (!IsTransparent(c)) art.At(x, y) = sheet.palette.at(c);
        }
    }
    return art;
}

Image RenderSheet(const SpriteSheet& sheet) {
    Image image(sheet.TexelsWide(), sheet.TexelsHigh());
    for (const Frame& frame : sheet.frames) {
        const Image art = RenderFrameArt(sheet, frame);
        const int left = frame.column * sheet.CellTexelsWide() + sheet.pad;
        const int top = frame.row * sheet.CellTexelsHigh() + sheet.pad;
        // Rows that would fall below the image are left out.
        for (int y = 0; y < image.height - top && y < art.height * sheet.scale; ++y) {
            for (int x = 0; x < art.width * sheet.scale; ++x) {
                // Integer division repeats each art pixel scale times both ways: at scale 3,
                // texels 0 to 2 take pixel 0 and 3 to 5 take pixel 1. The gutter is not written
                // and stays transparent.
                image.At(left + x, top + y) = art.At(x / sheet.scale, y / sheet.scale);
            }
        }
    }
    return image;
}

}  // namespace kelvane::content
