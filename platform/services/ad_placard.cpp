/*
 * Draws a full-screen ad and decides when the player has closed it. Shapes are given in page units
 * and pass through Plate, Disc and Caption, which scale them and turn them into GUI rectangles.
 * Pointer positions arrive in screen pixels with y up, so the close button is placed in that space
 * and converted back for drawing. Input handlers only set flags, and the drawing methods read
 * those flags and the elapsed time without changing them.
 */
#include "platform/services/ad_placard.h"

#include <fmt/core.h>

#include "platform/engine/screen.h"
#include "platform/gui/gui.h"

namespace Platform {
namespace {

// Splits a 0xRRGGBB number into channels from 0 to 1: 0xffd25e gives red 255 / 255 = 1, green 210
// / 255 = 0.82 and blue 94 / 255 = 0.37.
constexpr Color Rgb(int bits, float alpha = 1.0f) {
    const auto channel = [&](int shift) { return static_cast<float>((bits >> shift) & 0xff) / 255.0f; };
    return {channel(16), channel(8), channel(0), alpha};
}

constexpr Color Gold = Rgb(0xffd25e);
constexpr Color DarkGold = Rgb(0xd9891c);
constexpr Color Green = Rgb(0x6fdc5a);
constexpr Color DarkGreen = Rgb(0x2c9a3c);
constexpr Color Mist = Rgb(0xb9c6ea);
constexpr Color Shade = Rgb(0x000000, 0.35f);

// Everything is laid out on a page of this size, about its centre and with y down, and scaled to fit the safe area.
constexpr Vector2 PageSize{1400.0f, 1080.0f};
constexpr float CloseButtonSize = 104.0f;
constexpr float CloseButtonMargin = 36.0f;

// The smaller ratio wins, so the whole page fits: a safe area of 2800 by 1080 gives ratios 2 and
// 1, hence a scale of 1 with free space at the sides.
float PageScale() {
    const Vector2 fit = Screen::SafeArea().Size() / PageSize;
    return std::min(fit.x, fit.y);
}

Vector2 FlippedY(const Vector2& point) { return {point.x, Screen::Size().y - point.y}; }

// The centre of the safe area is flipped to y down before the page offset is added. On a 2800 by
// 1080 screen that is all safe area, the page point (-450, 300) lands at (950, 840).
Rect ToGui(const Rect& onPage) {
    const float scale = PageScale();
    const Vector2 corner = FlippedY(Screen::SafeArea().Center()) + onPage.Min() * scale;
    return {corner.x, corner.y, onPage.width * scale, onPage.height * scale};
}

Rect Around(const Vector2& center, float width, float height) {
    return {center.x - width * 0.5f, center.y - height * 0.5f, width, height};
}

void Plate(const Rect& onPage, const Color& top, const Color& bottom, float cornerRadius) {
    Gui::GradientBox(ToGui(onPage), top, bottom, cornerRadius * PageScale());
}

void Disc(const Vector2& center, float diameter, const Color& top, const Color& bottom) {
    Plate(Around(center, diameter, diameter), top, bottom, diameter * 0.5f);
}

void Caption(const Rect& onPage, std::string_view text, float size, const Color& color,
             Anchor alignment = Anchor::MiddleCenter) {
    // The cast rounds down, so on a very small safe area the size could reach 0; it is held at 1
    // or more.
    const int fontSize = std::max(1, static_cast<int>(size * PageScale()));
    Gui::Label(ToGui(onPage), text, {.fontSize = fontSize, .color = color, .alignment = alignment});
}

// Later parts cover earlier ones, so the order matters: the guard spans y 63 to 97 and hides the
// joint where the blade ends at 95 and the grip begins at 83.
void DrawSword(const Vector2& center) {
    const auto part = [&](float y, float width, float height) {
        return Around(center + Vector2(0.0f, y), width, height);
    };
    Plate(part(-50.0f, 54.0f, 290.0f), Rgb(0xffffff), Rgb(0x9db2d9), 27.0f);
    Plate(part(-40.0f, 8.0f, 210.0f), Rgb(0xb4c4e4), Rgb(0x6f84b3), 4.0f);
    Plate(part(128.0f, 30.0f, 90.0f), Rgb(0x8a4b24), Rgb(0x5c2e14), 8.0f);
    Plate(part(80.0f, 170.0f, 34.0f), Gold, DarkGold, 17.0f);
    Disc(center + Vector2(0.0f, 178.0f), 48.0f, Gold, DarkGold);
    Disc(center + Vector2(0.0f, 80.0f), 26.0f, Rgb(0xff6b6b), Rgb(0xb81e3a));
}

bool IsOnCloseButton(const Vector2& position) {
    // Reaches 78 page units from the centre, while the drawn disc has a radius of 52, so a near
    // miss still counts.
    constexpr float Reach = 0.75f * CloseButtonSize;
    return Length(position - AdPlacard::CloseButtonPosition()) <= Reach * PageScale();
}

}  // namespace

// The subscription is given this object's address, so the placard must stay where it was built.
AdPlacard::AdPlacard(Style style) : _style(style) { Gui::TopmostPass->Subscribe(this, &AdPlacard::Draw); }

Vector2 AdPlacard::CloseButtonPosition() {
    // With y up, the maximum corner is the top right. The centre lies 36 + 52 = 88 page units in
    // from both edges.
    return Screen::SafeArea().Max() - Vector2((CloseButtonMargin + CloseButtonSize * 0.5f) * PageScale());
}

void AdPlacard::OnPointerDown(const Vector2& position) { _isClosePressed = IsOnCloseButton(position); }

void AdPlacard::OnPointerUp(const Vector2& position) {
    // A close needs both the press and the release on the button; sliding off cancels it. The
    // exchange clears the press wherever the release lands, so a later release alone does nothing.
    if (std::exchange(_isClosePressed, false) && IsOnCloseButton(position)) _isClosed = true;
}

void AdPlacard::OnKeyDown(Key key) {
    if (key == Key::Escape) _isClosed = true;
}

void AdPlacard::Draw() const {
    // The backdrop goes first and spans the whole screen, not just the safe area, so no edge is
    // left uncovered.
    Gui::GradientBox({0.0f, 0.0f, Screen::Size().x, Screen::Size().y}, Rgb(0x18234d), Rgb(0x080c1f));
    DrawPoster();
    DrawCountdown();
    DrawCloseButton();
}

void AdPlacard::DrawPoster() const {
    constexpr Vector2 Center{0.0f, -70.0f};
    Plate(Around(Center + Vector2(0.0f, 14.0f), 1276.0f, 596.0f), Shade, Shade, 48.0f);
    Plate(Around(Center, 1276.0f, 596.0f), Gold, DarkGold, 48.0f);
    // Is 16 units smaller than the gold plate in both directions, which leaves an 8 unit border.
    // The corner radius is 8 smaller too, so the border keeps its width round the corners.
    Plate(Around(Center, 1260.0f, 580.0f), Rgb(0x35519f), Rgb(0x1c2a5e), 40.0f);

    constexpr Vector2 Emblem{-360.0f, -70.0f};
    // Swings between -1 and 1 about every 2.6 seconds: the outer glow goes from 446 to 474 units
    // across while the sword moves 8 units up and down.
    const float sway = std::sin(_elapsed * 2.4f);
    Disc(Emblem, 460.0f + 14.0f * sway, Gold.WithAlpha(0.14f), Gold.WithAlpha(0.06f));
    Disc(Emblem, 380.0f, Rgb(0xff9d3c), Rgb(0xb8312a));
    DrawSword(Emblem + Vector2(0.0f, 8.0f * sway));

    const auto line = [](float y) { return Rect{-80.0f, y - 70.0f, 680.0f, 140.0f}; };
    Caption(line(-270.0f), _style.isTest ? "TEST ADVERTISEMENT" : "ADVERTISEMENT", 28.0f, Mist, Anchor::MiddleLeft);
    Caption(line(-175.0f), "GRIMBOLD'S", 104.0f, Gold, Anchor::MiddleLeft);
    Caption(line(-75.0f), "FORGE", 104.0f, Gold, Anchor::MiddleLeft);
    Caption(line(30.0f), "Blades that never dull.", 48.0f, Colors::White, Anchor::MiddleLeft);
    Caption(line(90.0f), "Axes that hardly ever miss.", 48.0f, Colors::White, Anchor::MiddleLeft);
}

void AdPlacard::DrawCountdown() const {
    constexpr Rect Track{-450.0f, 300.0f, 900.0f, 28.0f};
    const bool finished = HasFinished();
    // Starts at the track's height rather than 0, so the shortest bar is still a full circle with
    // both ends round. Halfway, at 2.5 seconds, it is 28 + 872 / 2 = 464 units long.
    const float filled = Lerp(Track.height, Track.width, _elapsed / Duration);
    Plate(Track, Rgb(0x05081a), Rgb(0x232f5e), Track.height * 0.5f);
    Plate({Track.x, Track.y, filled, Track.height}, finished ? Green : Gold, finished ? DarkGreen : DarkGold,
          Track.height * 0.5f);

    // Rounds up, so 4.2 seconds left reads as 5 and the countdown never shows 0 before the ad has
    // finished.
    const int secondsLeft = static_cast<int>(std::ceil(Duration - _elapsed));
    const std::string status = finished
                                   ? (_style.offersReward ? "REWARD EARNED!" : "THANKS FOR WATCHING")
                                   : fmt::format("{} {}", _style.offersReward ? "REWARD IN" : "ENDS IN", secondsLeft);
    Caption(Around({0.0f, 385.0f}, PageSize.x, 80.0f), status, 56.0f, finished ? Green : Colors::White);
    if (!_style.offersReward) return;
    Caption(Around({0.0f, 445.0f}, PageSize.x, 60.0f),
            finished ? "Close the ad to collect it" : "Closing early gives up the reward", 34.0f, Mist);
}

void AdPlacard::DrawCloseButton() const {
    // Turns the pixel position back into page units, because Disc applies the page transform
    // again. On a 2800 by 1080 screen that is all safe area, this gives (1312, -452): outside the
    // page's half width of 700, since the button follows the safe area's corner.
    const Vector2 center = (FlippedY(CloseButtonPosition()) - FlippedY(Screen::SafeArea().Center())) / PageScale();
    const float size = CloseButtonSize * (_isClosePressed ? 0.9f : 1.0f);
    if (HasFinished()) {
        const Color halo = Green.WithAlpha(0.25f);
        Disc(center, size + 26.0f + 12.0f * std::sin(_elapsed * 6.0f), halo, halo);
        Disc(center, size, Green, DarkGreen);
    } else {
        Disc(center, size, Rgb(0x4a5b94), Rgb(0x2b3768));
    }

    // The GUI has no slanted shapes: the cross is two rows of overlapping dots.
    constexpr int DotsPerArm = 10;
    constexpr float ArmLength = 19.0f;
    // Offsets run from -19 to 19 in steps of 1.9, far less than a dot's width of 13, so the 21
    // dots of each row merge into a bar.
    for (int dot = -DotsPerArm; dot <= DotsPerArm; ++dot) {
        const float offset = ArmLength * static_cast<float>(dot) / DotsPerArm;
        Disc(center + Vector2(offset, offset), 13.0f, Colors::White, Colors::White);
        Disc(center + Vector2(offset, -offset), 13.0f, Colors::White, Colors::White);
    }
}

}  // namespace Platform
