/*
 * Averages the registered pieces of work, each of which is added once.
 */
#include "ui/views/loading_progress.h"

namespace Quorvane::UI {

LoadingProgress::LoadingProgress(LoadingProgressView& view) { view.Add(*this); }

void LoadingProgressView::Add(const LoadingProgress& progress) {
    if (std::ranges::count(_progresses, Platform::Ref(&progress)) == 0) _progresses.emplace_back(&progress);
}

float LoadingProgressView::Value() const {
    float sum = 0.0f;
    float count = 0.0f;
    for (const auto& progress : _progresses) {
        // An empty reference enters neither sum nor count: 100, an empty one and 50 give 75.
        if (!progress) continue;
        sum += progress->Value();
        ++count;
    }
    return count > 0.0f ? sum / count : 0.0f;
}

}  // namespace Quorvane::UI
