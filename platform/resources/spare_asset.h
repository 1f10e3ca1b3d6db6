#pragma once

#include "platform/resources/fields.h"

namespace Platform {

/// A field for an asset that its holder can do without. One that cannot be loaded is an error in the log and null
/// here, where a plain `Asset` would fail the whole file: a table survives the loss of one row's picture or sound.
template <class T>
struct SpareAsset : Asset<T> {
    static SpareAsset FromData(const Data& data) {
        return {data.Is(Data::Kind::Null) ? nullptr : Resources::Load<T>(data.AsString())};
    }
};

}  // namespace Platform
