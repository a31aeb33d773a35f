// The yardstick the benchmarks print beside the game's figures: the least a program
// with one window, one line of CJK text (SDL_ttf) and one 1920x1080 picture can do,
// redrawing every frame at 60 Hz.
//   bare_sdl FONT PICTURE [--frames N] [--report-startup]
// prints "first frame: MS ms" with --report-startup and runs until the window closes
// or N frames were drawn. When READY is set, the file it names is made after the first
// frame.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    if (argc < 3) {
        std::fprintf(stderr, "usage: bare_sdl FONT PICTURE [--frames N] [--report-startup]\n");
        return 2;
    }
    long frames = -1;
    bool report = false;
    for (int i = 3; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--frames" && i + 1 < argc) frames = std::atol(argv[++i]);
        if (a == "--report-startup") report = true;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
    IMG_Init(IMG_INIT_PNG);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) return 1;
    SDL_Texture* picture = IMG_LoadTexture(renderer, argv[2]);
    TTF_Font* font = TTF_OpenFont(argv[1], 48);
    SDL_Texture* line = nullptr;
    int line_w = 0, line_h = 0;
    if (font) {
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, "韓文字母 한글", SDL_Color{255, 255, 255, 255})) {
            line = SDL_CreateTextureFromSurface(renderer, s);
            line_w = s->w;
            line_h = s->h;
            SDL_FreeSurface(s);
        }
    }
    constexpr auto kFrame = std::chrono::microseconds(16667);
    bool running = true;
    for (long n = 0; running && (frames < 0 || n < frames); ++n) {
        const auto frame_start = std::chrono::steady_clock::now();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) running = false;
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        if (picture) SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        if (line) {
            const SDL_Rect at{40, 40, line_w, line_h};
            SDL_RenderCopy(renderer, line, nullptr, &at);
        }
        SDL_RenderPresent(renderer);
        if (n == 0 && report) {
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            std::fprintf(stderr, "first frame: %.1f ms\n", ms);
        }
        if (n == 0) {
            // READY names a file made once the program is up (the idle measurement).
            if (const char* ready = std::getenv("READY")) {
                if (FILE* f = std::fopen(ready, "w")) std::fclose(f);
            }
        }
        std::this_thread::sleep_until(frame_start + kFrame);
    }
    if (line) SDL_DestroyTexture(line);
    if (font) TTF_CloseFont(font);
    if (picture) SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return 0;
}
