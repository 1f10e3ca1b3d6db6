#pragma once

#include <string_view>

#include "platform/core/event.h"
#include "platform/core/global.h"

/// The system's web browser.
namespace Platform::Browser {

/// Raised with the full address of each page that is opened.
inline Global<Event<std::string_view>> Opened;

/// Takes an http or https address, or a packaged page ("Pages/Privacy.html"). Anything else is refused with an error
/// in the log. A game without a window starts no browser.
void Open(std::string_view address);

}  // namespace Platform::Browser
