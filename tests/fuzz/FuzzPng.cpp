// A PNG texture, decoded by the game's path (stb_image from the system
// library) and uploaded to the headless renderer's texture registry.
//
// The system library carries no coverage instrumentation, so the same
// version of stb_image is also compiled here, privately and instrumented,
// and run on each input the game's path decoded: its coverage guides the
// fuzzer toward inputs that reach deep into the decoder.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

#include "FuzzEngine.h"
#include "graphics/ImageFile.h"

using namespace kelvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine& engine = fuzz::HeadlessEngine();
    fuzz::WriteInput("Assets/fuzz.png", data, size);
    if (const auto image = DecodeImageFile("Assets/fuzz.png")) {
        fuzz::Require(image->width > 0 && image->height > 0, "a decoded image has pixels");
        fuzz::Require(image->pixels.size() == static_cast<std::size_t>(image->width) *
                                                  static_cast<std::size_t>(image->height) * 4,
                      "a decoded image holds four bytes a pixel");
        // Guidance only, on what the game's checks let through; a huge
        // declared size is refused before decoding.
        int width = 0;
        int height = 0;
        int channels = 0;
        if (stbi_info_from_memory(data, static_cast<int>(size), &width, &height, &channels) &&
            static_cast<long long>(width) * height <= 1 << 22) {
            stbi_image_free(
                stbi_load_from_memory(data, static_cast<int>(size), &width, &height, &channels, 4));
        }
    }
    engine.renderer.LoadTexture("Assets\\fuzz.png");
    return 0;
}
