// Turns pixel art written as text into PNG sprite sheets.
#include "Image.h"
#include "OutputFile.h"
#include "SpriteSheet.h"
#include "ToolMain.h"

namespace {

// Scale multiplies the art but not the pad, which is already in texels: with 'cell 48 48', 'scale
// 4' and 'pad 2' a cell takes 48 x 4 + 2 x 2 = 196 texels a side, and four columns make a sheet
// 784 wide.
const char* const kUsage = R"(usage: sprite_sheet [--root DIR] SOURCE...

Writes the PNG sheet each sprite source names with 'output', below DIR
(default: the current folder).

Source lines ('#' starts a comment outside art):
  output Assets/Spritesheets/Player/Player_Locomotion.png
  scale 4            texels per art pixel: 4 for level art, 2 for UI art
  cell 48 48         art pixels per cell (all cells are equal)
  pad 2              transparent texels around every cell's art (at least 2)
  columns 4          cells per sheet row
  include FILE       reads FILE (next to this one) in place, e.g. a palette
  palette            then lines 'C #rrggbb', then 'end'; '.' and ' ' are clear
  part NAME          then rows of palette characters, then 'end'
  frame NAME         then rows and/or stamps '+ PART X Y [OPTIONS]', then 'end';
                     options: turn, turn2, turn3 (quarter turns clockwise),
                     then flip (left to right) and flipv (top to bottom);
                     its own rows lie under its stamps; a frame fills the
                     next cell and can itself be stamped
  row                the next frame starts a new sheet row
)";

}  // namespace

int main(int argc, char** argv) {
    using namespace kelvane::content;
    return RunTool(argc, argv, kUsage, [](const auto& source, const auto& root) {
        // The source is loaded first because it also names the file to write; the command line
        // gives only the root folder.
        const SpriteSheet sheet = LoadSpriteSheet(source);
        // Rendering and encoding run as arguments, so if either throws, WriteOutput is not called
        // for this sheet.
        WriteOutput(root, sheet.output, EncodePng(RenderSheet(sheet)));
    });
}
