#include "foundation/services/analytics/analytics_debug.h"

#include <ranges>

#include "foundation/main_thread/main_thread_helper.h"
#include "platform/core/number_text.h"
#include "platform/core/time.h"
#include "platform/engine/screen.h"
#include "platform/gui/gui.h"

namespace Quorvane {

using namespace Platform;

namespace {

struct Overlay {
    Overlay() {
        MainThreadHelper::ApplicationUpdate->Subscribe([this] { Age(); });
        MainThreadHelper::ApplicationOnGui->Subscribe([this] { Draw(); });
    }

    void Age() {
        for (AnalyticsDebugData& entry : entries) entry.ShowTime -= Time::Delta();
        std::erase_if(entries, [](const AnalyticsDebugData& entry) { return entry.ShowTime <= 0.0f; });
    }

    void Draw() {
        constexpr float TopAboveBottom = 500.0f;  // pixels
        constexpr float Height = 400.0f;
        constexpr Gui::TextStyle Style{.fontSize = 50, .color = Colors::White, .wrap = true};

        if (!enabled) return;
        Gui::BeginArea({0.0f, Screen::Size().y - TopAboveBottom, Screen::Size().x, Height});
        logScrollPosition = Gui::BeginScrollView(logScrollPosition);
        for (const AnalyticsDebugData& entry : entries | std::views::reverse) Gui::TextArea(entry.Message, Style);
        Gui::EndScrollView();
        Gui::EndArea();
    }

    bool enabled = false;
    int eventShowTime = 30;
    std::vector<AnalyticsDebugData> entries;
    Vector2 logScrollPosition;
};

Global<Overlay> overlay;

std::string AsText(std::monostate) { return {}; }
std::string AsText(bool value) { return value ? "True" : "False"; }
std::string AsText(float value) { return FloatText(value); }
std::string AsText(const auto& value) { return fmt::format("{}", value); }

}  // namespace

AnalyticsDebugData::AnalyticsDebugData(std::string_view eventName, const AnalyticsParams* param, float showTime)
    : ShowTime(showTime), Message(fmt::format("{}: ", eventName)) {
    if (!param) return;
    for (const auto& [key, value] : *param) {
        Message += fmt::format("{}: {}; ", key, std::visit([](const auto& held) { return AsText(held); }, value));
    }
}

bool AnalyticsDebug::Enabled() { return overlay->enabled; }
void AnalyticsDebug::SetEnabled(bool enabled) { overlay->enabled = enabled; }
int AnalyticsDebug::EventShowTime() { return overlay->eventShowTime; }
void AnalyticsDebug::SetEventShowTime(int seconds) { overlay->eventShowTime = seconds; }
std::vector<AnalyticsDebugData>& AnalyticsDebug::Data() { return overlay->entries; }

}  // namespace Quorvane
