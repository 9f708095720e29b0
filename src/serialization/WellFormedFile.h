#pragma once

#include <string>

namespace kelvane {

// The reader stops the program at a file that is not XML, as the game must;
// the editor asks here first, so that it can report the file and keep its
// scene. Throws TextParseException, naming the file, the line and the column,
// for a file that cannot be read or is not well-formed XML.
void CheckWellFormed(const std::string& path);

}  // namespace kelvane
