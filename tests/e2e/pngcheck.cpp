// Counts the pixels of a PNG close to a colour inside a rectangle, for end-to-end
// checks of screenshots: jq_pngcheck FILE X Y W H RRGGBB TOLERANCE MIN_COUNT
// (x, y from the top-left, in pixels). Exits 0 when at least MIN_COUNT pixels match.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 9) {
        std::fprintf(stderr, "usage: jq_pngcheck FILE X Y W H RRGGBB TOLERANCE MIN_COUNT\n");
        return 2;
    }
    SDL_Surface* raw = IMG_Load(argv[1]);
    if (!raw) {
        std::fprintf(stderr, "jq_pngcheck: cannot read %s: %s\n", argv[1], IMG_GetError());
        return 2;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    const int x0 = std::atoi(argv[2]), y0 = std::atoi(argv[3]), w = std::atoi(argv[4]),
              h = std::atoi(argv[5]);
    const unsigned long rgb = std::strtoul(argv[6], nullptr, 16);
    const int tol = std::atoi(argv[7]);
    const long need = std::atol(argv[8]);
    const int tr = static_cast<int>((rgb >> 16) & 0xFF), tg = static_cast<int>((rgb >> 8) & 0xFF),
              tb = static_cast<int>(rgb & 0xFF);
    long count = 0;
    for (int y = std::max(0, y0); y < std::min(s->h, y0 + h); ++y) {
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = std::max(0, x0); x < std::min(s->w, x0 + w); ++x) {
            const Uint8* p = row + x * 4;
            if (std::abs(p[0] - tr) <= tol && std::abs(p[1] - tg) <= tol && std::abs(p[2] - tb) <= tol)
                ++count;
        }
    }
    std::printf("%ld pixels match #%06lX in %dx%d+%d+%d of %s\n", count, rgb, w, h, x0, y0, argv[1]);
    SDL_FreeSurface(s);
    return count >= need ? 0 : 1;
}
