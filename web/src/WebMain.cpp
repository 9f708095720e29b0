// The game's entry point in a browser. The page passes the command line it
// reads from its address; frames run from the browser's frame callback, as
// a page may never block, and the run's end is reported back to the page.
#include <GLFW/glfw3.h>
#include <emscripten.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "base/Log.h"
#include "core/CommandLine.h"
#include "core/Engine.h"

using namespace kelvane;

namespace {

// Module.runEnded is the page's: it shows the dump and the exit status.
EM_JS(void, ReportRunEnded, (int status), {
    if (Module.runEnded) {
        Module.runEnded(status);
    }
});

// What the page shows of the run's speed: the time from opening the page to
// the end of the first frame, and the mean time of the frames after it.
EM_JS(void, ReportFrameTimes, (double firstFrameEnd, double meanFrame), {
    document.body.dataset.firstFrameMs = firstFrameEnd.toFixed(0);
    document.body.dataset.frameMs = meanFrame.toFixed(2);
});

struct FrameTimes {
    int frames = 0;
    double firstFrameEnd = 0.0;
} frameTimes;

void CountFrame() {
    // Milliseconds from the moment the page began to load.
    const double now = emscripten_get_now();
    if (++frameTimes.frames == 1) {
        frameTimes.firstFrameEnd = now;
    }
    const double mean =
        frameTimes.frames > 1 ? (now - frameTimes.firstFrameEnd) / (frameTimes.frames - 1) : 0.0;
    ReportFrameTimes(frameTimes.firstFrameEnd, mean);
}

EM_JS(int, PageWidth, (), { return window.innerWidth; });
EM_JS(int, PageHeight, (), { return window.innerHeight; });

// The game fills the page and follows it when the browser window is resized;
// the engine reads the new size at the start of the frame, as it does of a
// resized desktop window.
void FitWindowToPage(Window& window) {
    int width = 0;
    int height = 0;
    glfwGetWindowSize(window.Handle(), &width, &height);
    const int pageWidth = PageWidth();
    const int pageHeight = PageHeight();
    if (pageWidth > 0 && pageHeight > 0 && (pageWidth != width || pageHeight != height)) {
        glfwSetWindowSize(window.Handle(), pageWidth, pageHeight);
    }
}

void EndRun(int status) {
    emscripten_cancel_main_loop();
    EngineInstance().reset();
    ReportRunEnded(status);
}

void RunFrame() {
    try {
        FitWindowToPage(*GetEngine().window);
        if (GetEngine().RunFrame()) {
            CountFrame();
            return;
        }
        GetEngine().EndRun();
        EndRun(EXIT_SUCCESS);
    } catch (const std::exception& error) {
        Log()->error("{}", error.what());
        EndRun(EXIT_FAILURE);
    }
}

}  // namespace

int main(int argc, char** argv) {
    CommandLineResult commandLine = ParseCommandLine({argv + 1, argv + argc});
    if (!commandLine.error.empty()) {
        std::cerr << "kelvane: " << commandLine.error << "\n\n" << Usage();
        ReportRunEnded(kUsageExitStatus);
        return kUsageExitStatus;
    }
    LaunchOptions options = commandLine.options;
    if (options.help) {
        std::cout << Usage();
        ReportRunEnded(EXIT_SUCCESS);
        return EXIT_SUCCESS;
    }
    // There is no editor in the page: the game runs whatever the
    // configuration says.
    options.editor = false;
    InitLogging();
    try {
        EngineInstance() = std::make_unique<Engine>();
        Engine& engine = GetEngine();
        engine.Init(options);
        // The browser paces the frames to the display; a fixed-step run goes
        // as fast as the page lets it, as on the desktop.
        engine.frameCap = 0;
        engine.BeginRun();
    } catch (const std::exception& error) {
        Log()->error("{}", error.what());
        EndRun(EXIT_FAILURE);
        return EXIT_FAILURE;
    }
    emscripten_set_main_loop(RunFrame, 0, false);
    if (options.fixedStep) {
        emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
    }
    return EXIT_SUCCESS;
}
