/*
 * Maps the engine's settings asset to a struct and holds the copy in use, which Engine::Launch
 * fills early, before the product name is needed.
 */
#pragma once

#include "platform/core/global.h"
#include "platform/resources/fields.h"

namespace Platform {

/// The asset "Settings/Engine".
struct EngineSettings {
    // A missing field fails the read, which Launch reports as a LaunchError.
    static void Describe(Fields<EngineSettings>& fields) {
        fields.Required("productName", &EngineSettings::productName);
        fields.Required("version", &EngineSettings::version);
        fields.Required("scenes", &EngineSettings::scenes);
        fields.Required("layers", &EngineSettings::layers);
    }

    std::string productName;
    std::string version;
    std::vector<std::string> scenes;  // by build index
    std::vector<std::string> layers;  // by number
};

inline Global<EngineSettings> engineSettings;

}  // namespace Platform
