#pragma once

#include "platform/platform.h"
#include "text/text.h"

/// One line of the leaderboard.
class LeaderboardElement final : public Platform::Component {
public:
    static void Describe(Platform::Fields<LeaderboardElement>& fields);

    void Set(int rank, std::string_view name, int value, bool isPlayer);

    /// Makes it the dots between the top three and the player.
    void ClearInfo();

    /// Makes it blank.
    void Init() { Write("", 0.0f, "", ""); }

    void SetColor(const Platform::Color& color);
    void SetVisible(bool visible);

    Platform::Color PlayerColor{188.0f / 255.0f, 253.0f / 255.0f, 110.0f / 255.0f};
    Platform::Color SimpleColor;

private:
    void OnWake() override { Init(); }
    void Write(std::string_view number, float numberY, std::string_view name, std::string_view value);

    Platform::Ref<Quorvane::UI::Text> _number;
    Platform::Ref<Quorvane::UI::Text> _name;
    Platform::Ref<Quorvane::UI::Text> _value;

    bool _isVisible = false;
};
