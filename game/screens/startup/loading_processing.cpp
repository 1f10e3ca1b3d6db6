/*
 * Hands out recycled spinners and turns them. ShowOn and HideOn keep one for each instigator in a
 * shared dictionary, while Show only places a spinner and registers nothing.
 */
#include "game/screens/startup/loading_processing.h"

#include "platform/render/renderer.h"

using namespace Platform;

Ref<LoadingProcessing> LoadingProcessing::ShowOn(Instigator instigator) {
    if (!instigator) throw std::invalid_argument("instigator");
    if (Dictionary->Contains(instigator)) {
        throw std::logic_error("Unsupported multiply loading processing on one istigator object");
    }
    return (*Dictionary)[instigator] = Init();
}

void LoadingProcessing::HideOn(Instigator instigator) {
    if (!instigator) throw std::invalid_argument("instigator");
    if (!Dictionary->Contains(instigator)) return;

    if (const Ref<LoadingProcessing> spinner = (*Dictionary)[instigator]) {
        // The spinner will be reused, so a renderer that was switched off meanwhile is switched on
        // before it goes back.
        if (const auto renderer = spinner->GetComponent<Renderer>()) renderer->SetEnabled(true);
        Quorvane::UI::Recycler::Release(spinner);
    }
    Dictionary->Remove(instigator);
}

void LoadingProcessing::Show(Ref<Transform> target, int layer, const Vector3& scale, const Vector3& localPosition) {
    // The parent comes first, because the scale and position below are relative to it.
    SetParent(target);
    GetObject().SetLayerRecursively(layer);
    SetScale(scale);
    SetLocalPosition(localPosition);
}

void LoadingProcessing::OnUpdate() {
    // At a speed of 180, a frame of 1/60 s turns it by -3 degrees.
    GetTransform().SetLocalRotation(GetTransform().LocalRotation() * FromEuler({0.0f, 0.0f, Speed()}));
}
