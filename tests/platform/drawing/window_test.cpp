/*
 * Runs the engine with a real window mode, choosing the video driver through environment
 * variables. One test draws a frame and raises a termination signal, and the other expects the
 * launch to fail with a readable message.
 */
#include <csignal>
#include <cstdlib>

#include "platform/engine/application.h"
#include "tests/support/pixels.h"
#include "tests/support/test_engine.h"

using namespace Platform;

namespace {

/// Sets an environment variable, or with null removes it, for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : _name(name) {
        // Copied, because the returned pointer may no longer hold the old value once the variable
        // is changed.
        if (const char* old = std::getenv(name)) _old = old;
        Set(value);
    }
    ~ScopedVariable() { Set(_old ? _old->c_str() : nullptr); }

private:
    void Set(const char* value) const { value ? setenv(_name, value, 1) : unsetenv(_name); }

    // Not copied, so the name must outlive this object, as a literal does.
    const char* _name;
    std::optional<std::string> _old;
};

}  // namespace

TEST(WindowTest, DrawsEveryFrameAndQuitsOnTheTerminationSignal) {
    // Declared before the engine, so the variable is restored after the engine is gone.
    const ScopedVariable driver("SDL_VIDEODRIVER", "offscreen");
    TestEngine engine;
    engine.options.display = DisplayMode::Window;
    engine.Launch();
    engine.Build(R"({"components": [{"type": "Camera"}],
                     "children": [{"position": [0, -1, 5], "components": [{"type": "BlobShadow"}]}]})");
    engine.Step();
    EXPECT_EQ(Graphics::Statistics().drawCalls, 1);
    EXPECT_FALSE(Application::IsQuitting());

    // The handler runs before raise returns, so the request is visible without another step.
    std::raise(SIGTERM);
    EXPECT_TRUE(Application::IsQuitting());
}

TEST(WindowTest, WithoutADisplayTheLaunchEndsWithOneSentence) {
    const ScopedVariable driver("SDL_VIDEODRIVER", "x11");
    const ScopedVariable display("DISPLAY", nullptr);
    TestEngine engine;
    engine.options.display = DisplayMode::Window;
    EXPECT_THAT([&] { engine.Launch(); },
                testing::ThrowsMessage<LaunchError>("The game cannot start because no display was found."));
}
