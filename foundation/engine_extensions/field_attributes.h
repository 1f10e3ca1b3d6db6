#pragma once

/// Annotations that say how a described field is meant to be edited. They change nothing at run time.
namespace Quorvane {

/// The field's target is edited in place.
struct EmbeddedEditorAttribute {};

/// The enumeration is a set of flags.
struct EnumFlagAttribute {};

/// The field holds an object layer.
struct LayerAttribute {};

}  // namespace Quorvane
