// Runs the simulation benchmark's level for a number of steps and prints
// where every moving body ends, one "id x y" line each, exactly (as hex
// floats), so that two builds can be compared to the last bit.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "../BenchEngine.h"
#include "../SimulationLevel.h"
#include "ecs/components/Components.h"

int main(int argc, char** argv) {
    using namespace kelvane;
    const int steps = argc > 1 ? std::atoi(argv[1]) : 300;
    const bool partitioned = argc <= 2 || std::string_view(argv[2]) != "all-pairs";
    Engine& engine = BenchEngine();
    BuildLevel(engine, partitioned);
    for (int step = 0; step < steps; ++step) {
        StepLevel(engine);
    }
    auto& ecs = engine.world.ecs;
    for (Entity entity = kWalls; entity < kWalls + kMovingBodies; ++entity) {
        const glm::vec2 p = ecs.GetComponent<TransformComponent>(entity).Position;
        std::printf("%u %a %a\n", entity, p.x, p.y);
    }
    return 0;
}
