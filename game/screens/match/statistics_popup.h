/*
 * Declares a popup that keeps its own copy of the match's statistics, so that it can double the
 * shown totals after a video.
 */
#pragma once

#include "game/gameplay/match/player_statistics.h"
#include "game/screens/match/video_offer_popup.h"
#include "game/screens/widgets/button.h"
#include "game/screens/widgets/progress_bar_sr.h"

/// Shows the match's totals, and offers to double its coins and experience for a video.
class StatisticsPopup final : public VideoOfferPopup {
public:
    // The value under this key has to be a PlayerStatistics; without the key the totals are not
    // drawn.
    static constexpr const char* PlayerStatisticsKey = "PlayerStatistics";

    static void Describe(Platform::Fields<StatisticsPopup>& fields);

private:
    void OnCreate() override;
    void OnOpenStart(const Quorvane::UI::ViewParam* param) override;
    void OnVideoWatched() override;

    void DrawLevel();
    void DrawTotals();

    Platform::Ref<Quorvane::UI::Text> _levelText, _levelXpText;
    Platform::Ref<ProgressBarSR> _levelProgressBar;
    Platform::Ref<Quorvane::UI::Text> _killsText, _damageText, _coinsText, _xpText;
    Platform::Ref<Button> _x2Button;

    // Empty when the popup was opened without statistics; a watched video then credits nothing.
    std::optional<Ravelmark::Gameplay::PlayerStatistics> _statistics;
};
