#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kelvane {

// Where start-up goes, from the program's start (its static initialisation,
// just before main) to the first drawn frame: each stage is timed from the end
// of the one before, and the first Present logs them all in one line at info
// level.
class StartupTimings {
public:
    StartupTimings();

    // The stage that ends now.
    void Finish(std::string stage);
    // A stage timed elsewhere, inside the one now running; its time is taken
    // out of that one.
    void Add(std::string stage, double seconds);
    // Logs the stages once, with the first frame as the last of them.
    void FirstFrameDrawn();

    // "configuration 2 ms, window 31 ms, ..., first frame 250 ms after start".
    std::string Summary() const;

private:
    std::vector<std::pair<std::string, double>> stages_;
    double stageStart_ = 0.0;
    double insideStage_ = 0.0;
    bool reported_ = false;
};

}  // namespace kelvane
