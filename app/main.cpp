/*
 * Runs the engine with the game's registration function, and turns a launch error into a line on
 * stderr and a failing exit code.
 */
#include <cstdio>
#include <cstdlib>

#include "app/game.h"
#include "platform/engine/engine.h"

int main() {
    try {
        Platform::Engine engine({}, Ravelmark::RegisterGame);
        engine.Run();
        return EXIT_SUCCESS;
    } catch (const Platform::LaunchError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
