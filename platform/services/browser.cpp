#include "platform/services/browser.h"

#include <SDL.h>

#include <filesystem>

#include "platform/engine/engine.h"

namespace Platform::Browser {
namespace {

/// Escapes every byte that is not printable ASCII, and those in `alsoEscaped`.
std::string PercentEncoded(std::string_view text, std::string_view alsoEscaped) {
    std::string encoded;
    for (const char character : text) {
        const bool isPlain = character > ' ' && character <= '~' && alsoEscaped.find(character) == alsoEscaped.npos;
        encoded += isPlain ? std::string(1, character) : fmt::format("%{:02X}", static_cast<unsigned char>(character));
    }
    return encoded;
}

std::optional<std::string> UrlOf(std::string_view address) {
    if (address.starts_with("http://") || address.starts_with("https://")) return PercentEncoded(address, "\"<>\\`");

    const bool staysInPackage = !address.starts_with('/') && address.find("..") == address.npos;
    if (!staysInPackage || !address.ends_with(".html")) return std::nullopt;
    const std::optional<std::string> file = Resources::Locate(address);
    if (!file) return std::nullopt;
    return "file://" + PercentEncoded(std::filesystem::absolute(*file).string(), "\"<>\\`%?#");
}

}  // namespace

void Open(std::string_view address) {
    const std::optional<std::string> url = UrlOf(address);
    if (!url) return Log::Error("\"{}\" is neither a web address nor a packaged page", address);
    if (Engine::Options().display == DisplayMode::Window && SDL_OpenURL(url->c_str()) != 0) {
        return Log::Error("Cannot open {}: {}", *url, SDL_GetError());
    }
    Opened->Raise(*url);
}

}  // namespace Platform::Browser
