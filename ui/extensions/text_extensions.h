/*
 * Changes a text's alpha through its colour, keeping the other channels.
 */
#pragma once

#include "text/text.h"

namespace TextExtensions {

inline void SetAlpha(Quorvane::UI::Text& text, float alpha) { text.SetColor(text.Color().WithAlpha(alpha)); }

}  // namespace TextExtensions
