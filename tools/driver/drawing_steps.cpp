/*
 * Registers the screenshot step, which takes the whole rest of its line as the file name, blanks
 * included.
 */
#include "platform/render/graphics.h"
#include "tools/driver/steps.h"

namespace Drive {

void AddDrawingSteps(Vocabulary& steps) {
    steps["screenshot"] = [](Arguments& arguments) -> Step {
        const std::string file = arguments.Rest();
        if (file.empty()) throw UsageError("a file name is missing");
        return [file](Driver&) { Platform::Graphics::Capture().SavePng(file); };
    };
}

}  // namespace Drive
