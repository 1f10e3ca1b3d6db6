#pragma once

#include "foundation/register.h"
#include "tests/support/matchers.h"
#include "tests/support/test_engine.h"

/// The foundation layer with empty sound and effect tables, unless a test writes its own before `Launch`.
struct FoundationTest : testing::Test {
    FoundationTest() {
        engine.WriteAsset("FXs.json", "{}");
        engine.WriteAsset("Sounds.json", "{}");
        engine.WriteAsset("Scenes/Room.json", R"({"objects": [{"name": "Shelf", "position": [5, 0, 0], "scale": 2}]})");
    }

    void Launch() { engine.Launch(Quorvane::RegisterFoundation); }

    TestEngine engine;
};
