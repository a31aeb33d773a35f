#pragma once
// What the objects of a scene take from the engine, handed to them at construction by
// the scene builder: the save, the random source every draw takes from and the log
// their lines go to. Copying the bundle is free (it holds references).
#include "game/save/Save.h"

namespace eng {
class Engine;
class Log;
class Random;
}  // namespace eng

namespace jq {

struct Services {
    Save save;
    eng::Random& random;
    eng::Log& log;

    // The bundle of an engine's settings store, random source and log.
    static Services of(eng::Engine& engine);
};

}  // namespace jq
