// The floor: bare SDL opening a window and drawing.
//
//     orbduel-floor WIDTH HEIGHT [RECORDING]
//
// Prints its peak memory in KiB once its first frame is drawn. Given frames that the client recorded (see
// recording.hpp), it then loads the textures, draws each frame and prints the seconds that took, one a line.
#include <chrono>
#include <filesystem>
#include <iostream>
#include <vector>

#include <SDL.h>

#include "peak_memory.hpp"
#include "recording.hpp"

namespace {

using namespace orb::bench;

SDL_Texture* makeTexture(SDL_Renderer* renderer, int width, int height, const std::filesystem::path& file) {
    std::vector<char> pixels(std::size_t{4} * width * height);
    std::ifstream(file, std::ios::binary).read(pixels.data(), std::ssize(pixels));
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(
        texture,
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
    return texture;
}

void drawFrame(SDL_Renderer* renderer, const std::vector<SDL_Texture*>& textures, const RecordedFrame& frame) {
    static_assert(sizeof(RecordedVertex) == sizeof(SDL_Vertex));
    SDL_RenderClear(renderer);
    for (const auto& [texture, vertices] : frame) {
        SDL_RenderGeometry(renderer, textures.at(texture), reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                           static_cast<int>(vertices.size()), nullptr, 0);
    }
    SDL_RenderPresent(renderer);
    // Reading a pixel back waits for the drawing to end.
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return EXIT_FAILURE;
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, std::stoi(argv[1]), std::stoi(argv[2]), 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) {
        std::cerr << SDL_GetError() << '\n';
        return EXIT_FAILURE;
    }
    drawFrame(renderer, {makeTexture(renderer, 64, 64, "")},
              {{0, {{0, 0, ~0U, 0, 0}, {64, 0, ~0U, 1, 0}, {0, 64, ~0U, 0, 1}}}});
    std::cout << peakMemoryKib() << std::endl;

    if (argc > 3) {
        std::ifstream in(argv[3], std::ios::binary);
        std::vector<SDL_Texture*> textures;
        for (const auto& [width, height, file] : readTextures(in))
            textures.push_back(makeTexture(renderer, width, height, file));
        while (const auto frame = readFrame(in)) {
            const auto start = std::chrono::steady_clock::now();
            drawFrame(renderer, textures, *frame);
            std::cout << std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() << '\n';
        }
    }
    SDL_Quit();
}
