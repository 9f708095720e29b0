#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Engine.h"

namespace kelvane::fuzz {

// One headless engine for the whole fuzzing run, rooted in a scratch copy of
// the scene fixture (tests/data/scenes) with the start scene loaded. The
// first call makes it; every input then goes through its readers.
Engine& HeadlessEngine();

// Replaces a file under the engine's root with the fuzzer's input.
void WriteInput(const std::string& path, const std::uint8_t* data, std::size_t size);

// Whether the input parses as XML. The readers stop the program on a file
// that does not, by design, so the targets hand them only those that do;
// the others test the XML parser, which is fuzzed where it is made.
bool IsWellFormedXml(const std::uint8_t* data, std::size_t size);

// Stops the run, as a crash that libFuzzer keeps, when a condition that
// must hold after a read does not.
void Require(bool condition, std::string_view what);

// What a reader may change in the world, to tell a world left untouched.
std::string WorldFingerprint(World& world);

// Every listed entity is alive, listed once and typed, and every living
// entity is listed: no id was handed out twice or lost.
void RequireConsistentWorld(const World& world);

}  // namespace kelvane::fuzz
