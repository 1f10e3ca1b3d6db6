/*
 * Teaches driver scripts to wait for a view, tap an object and print the texts on screen.
 * AddUiSteps registers parsers that read their words while the script is parsed and return
 * closures to be played later, so a malformed line fails early, while an unknown type or an absent
 * object fails only as the step plays. A tap runs from Target::Parse through Find and
 * ScreenPlaceOf to Tap, each needing the result before it. Waiting polls FrontView together with
 * AreViewsAtRest, so a view that is still opening does not count.
 */
#include "tools/driver/ui_steps.h"

#include "platform/engine/screen.h"
#include "platform/input/devices.h"
#include "text/text.h"
#include "tools/driver/steps.h"
#include "ui/core/camera_manager.h"
#include "ui/views/back_manager.h"
#include "ui/views/base_message_box.h"
#include "ui/views/base_page.h"
#include "ui/views/base_popup.h"

using namespace Platform;
using namespace Quorvane::UI;

namespace Drive {
namespace {

constexpr double DefaultPatience = 30.0;  // seconds
constexpr int TapFrames = 3;

const ComponentType& TypeNamed(const std::string& name) {
    if (const ComponentType* type = Engine::Registered().FindComponentType(name)) return *type;
    throw StepFailure(fmt::format("there is no component type {}", name));
}

// The target must be a component, a transform or a scene object, since the last cast is
// dereferenced unchecked.
SceneObject& ObjectOf(const Ref<Object>& target) {
    if (const auto component = target.As<Component>()) return component->GetObject();
    if (const auto transform = target.As<Transform>()) return transform->GetObject();
    return *target.As<SceneObject>();
}

/// Through the front-most camera that draws the layer.
std::optional<Vector2> ScreenPlaceOf(const Vector3& point, int layer) {
    const Camera* front = nullptr;
    for (const Camera* camera : Camera::Enabled()) {
        // The strict comparison keeps the first camera found when depths are equal.
        if (camera->CullingMask().Contains(layer) && (!front || camera->Depth() > front->Depth())) front = camera;
    }
    if (!front) return std::nullopt;
    const Vector3 place = front->WorldToScreenPoint(point);
    const Rect screen{0.0f, 0.0f, Screen::Size().x, Screen::Size().y};
    // A point behind the camera can still project into the screen rectangle, so z has to be
    // positive too.
    return place.z > 0.0f && screen.Contains(XY(place)) ? std::optional(XY(place)) : std::nullopt;
}

/// The loading page stands outside the stack, where the back key does not look.
Ref<View> FrontView() {
    const bool loading = BackManager::IsEmpty() && BasePage::IsOpened<ILoadingPage>();
    return loading ? Ref<View>(BasePage::BaseLoadingPage()) : BackManager::FrontView();
}

bool IsFullyOpen(const Ref<View>& view) {
    return view && (view->ViewState() == ViewState::Open || view->ViewState() == ViewState::Opened);
}

void WaitForView(Driver& driver, const std::string& name, double seconds) {
    // Resolved before the wait, so an unknown name fails at once instead of after the whole
    // timeout.
    const ComponentType& type = TypeNamed(name);
    // IsFullyOpen comes first because it rejects a null front view, which the next test
    // dereferences.
    const auto arrived = [&] { return IsFullyOpen(FrontView()) && type.isInstance(*FrontView()) && AreViewsAtRest(); };
    if (!driver.WaitUntil(arrived, seconds)) throw StepFailure(fmt::format("{} did not come to the front", name));
}

void PrintTexts(Driver& driver) {
    for (const Ref<Text>& text : Scenes::FindAll<Text>()) {
        const Vector3 scale = text->GetTransform().WorldScale();
        const bool drawn =
            text->Visible() && !text->Value().empty() && text->Color().a > 0.0f && scale.x * scale.y != 0.0f;
        // Only the centre of the bounds is tested: a text whose centre is off screen is left out
        // even if an edge of it shows.
        if (drawn && ScreenPlaceOf(text->GetRenderer().WorldBounds().center, text->GetObject().Layer())) {
            driver.Print("text " + Data(text->Value()).ToJson());
        }
    }
}

}  // namespace

Target Target::Parse(const std::string& text) {
    Target target;
    const std::size_t bracket = text.find('[');
    if (bracket != std::string::npos) {
        // In "Shop.items[2]" the bracket is at index 10 of 13 characters, so 13 - 10 - 2 = 1
        // character is taken, "2". An unclosed "Shop[2" yields no digits, and Integer throws.
        const std::string digits = text.substr(bracket + 1, text.size() - bracket - 2);
        const int index = Arguments(digits).Integer();
        if (!text.ends_with(']') || index < 0) throw UsageError(fmt::format("\"{}\" is no target", text));
        target.index = index;
    }
    const std::string path = text.substr(0, bracket);
    const std::size_t dot = path.find('.');
    target.type = path.substr(0, dot);
    if (dot != std::string::npos) target.field = path.substr(dot + 1);
    return target;
}

Ref<SceneObject> Target::Find() const {
    const std::vector<Ref<Component>> components = Scenes::FindComponents(TypeNamed(type).isInstance);
    std::vector<Ref<Object>> candidates(components.begin(), components.end());
    // A field is read from the first component only, and the index then counts the field's targets
    // instead of the components. When no component of the type exists, the field's name goes
    // unchecked and the result is empty.
    if (!field.empty() && !components.empty()) {
        const FieldList& fields = components.front()->GetComponentType().fields;
        const auto described = std::ranges::find(fields, field, &Field::name);
        if (described == fields.end()) throw StepFailure(fmt::format("{} has no field {}", type, field));
        candidates = TargetsOf(*components.front(), *described);
    }
    const bool found = index < candidates.size() && ObjectOf(candidates[index]).IsActive();
    return found ? &ObjectOf(candidates[index]) : nullptr;
}

std::optional<Vector2> ScreenPlaceOf(const SceneObject& object) {
    const Ref<Collider2D> collider = object.GetComponent<Collider2D>();
    return ScreenPlaceOf(collider ? collider->GetBounds().center : object.GetTransform().Position(), object.Layer());
}

// The frames stepped between the two calls keep press and release out of the same frame, which
// makes no click unless Config::AllowOneFrameClick is set.
void Tap(Driver& driver, const Vector2& position, int fingerId) {
    Devices::TouchDown(fingerId, position);
    driver.Step(TapFrames);
    Devices::TouchUp(fingerId, position);
    driver.Step(2);
}

std::string FrontViewName() { return FrontView() ? FrontView()->Type().Name() : "none"; }

// An empty popup stack and a false IsCloseValid both count as at rest. Of the popups and message
// boxes, only the top one is examined.
bool AreViewsAtRest() {
    return !BasePage::OpenInProgress() && (BasePopup::IsStackEmpty() || IsFullyOpen(BasePopup::Top())) &&
           (!BaseMessageBox::IsCloseValid() || IsFullyOpen(BaseMessageBox::Top()));
}

void AddUiSteps(Vocabulary& steps) {
    steps["until"] = [](Arguments& arguments) -> Step {
        const std::string name = arguments.Word();
        const double seconds = arguments.AtEnd() ? DefaultPatience : arguments.Seconds();
        // Captures copies, because the step is played after the parser has returned.
        return [=](Driver& driver) { WaitForView(driver, name, seconds); };
    };
    steps["tap"] = [](Arguments& arguments) -> Step {
        return [target = Target::Parse(arguments.Word())](Driver& driver) {
            const Ref<SceneObject> object = target.Find();
            if (!object) throw StepFailure("the target is missing");
            const std::optional<Vector2> place = ScreenPlaceOf(*object);
            if (!place) throw StepFailure("the target is off screen");
            Tap(driver, *place);
        };
    };
    steps["texts"] = [](Arguments&) -> Step { return PrintTexts; };
}

}  // namespace Drive
