/*
 * Adds the "autoplay" step, which plays a running match for a given time by touch alone. One
 * finger holds the movement stick and another taps buttons. Each turn of `Play` either fights, by
 * steering towards the nearest enemy and trying one tap, or, when the hero is dead, takes the
 * video that revives him. The state kept between turns is the list of units, whether the stick is
 * held, and the last position, which shows when the hero is stuck.
 */
#include "game/gameplay/match/game_instance.h"
#include "game/screens/match/game_over_popup.h"
#include "platform/engine/screen.h"
#include "platform/input/devices.h"
#include "platform/render/camera.h"
#include "tools/driver/steps.h"
#include "tools/driver/ui_steps.h"

using namespace Platform;
using namespace Quorvane::UI;
using Ravelmark::Gameplay::GameInstance;
using Ravelmark::Gameplay::Unit;

namespace Drive {
namespace {

constexpr int StickFinger = 0;
constexpr int ButtonFinger = 1;
constexpr Vector2 StickPlace{0.2f, 0.3f};  // shares of the screen
constexpr float StickReach = 0.1f;         // of the screen's height
constexpr int ReactionFrames = 5;

constexpr float StrikingDistance = 3.2f;  // a blow lands 0.4 s after it is asked for
constexpr float ClosestDistance = 1.2f;
constexpr float StuckDistance = 0.05f;  // moved less than this in one reaction time
constexpr double DetourTime = 0.6;      // seconds
constexpr double VideoPatience = 30.0;
constexpr double CensusInterval = 5.0;

Ref<SceneObject> Find(const char* type, const char* field) { return Target{type, field}.Find(); }

/// Plays the hero with two fingers, as a fair player would.
class Autoplayer {
public:
    explicit Autoplayer(Driver& driver) : _driver(driver) {
        const Ref<GameInstance> match = Scenes::FindFirst<GameInstance>();
        if (!match) throw StepFailure("no match is running");
        _hero = match->Character();
    }

    void Play(double seconds) {
        // Runs past the end while the hero is dead, so the step does not finish on a dead hero.
        for (const double end = Time::Now() + seconds; Time::Now() < end || _hero->GetHealth().IsDead();) {
            _hero->GetHealth().IsDead() ? TakeVideo() : Fight();
        }
        // Lifts the stick and lets a frame pass, so that the next step does not start with a
        // finger down.
        Steer({});
        _driver.Step();
    }

private:
    struct Skill {
        Ref<SceneObject> button;
        bool (Unit::*isActive)() const;
    };

    void Fight() {
        const Ref<Unit> enemy = NearestEnemy();
        const float distance = Unit::Distance(_hero, enemy);
        // Inside `ClosestDistance`, or with no enemy, the hero stands still.
        Steer(enemy && distance > ClosestDistance ? WayTo(enemy->Position()) : Vector3{});

        // One offer is tried at random each turn; if it is not on screen, the fight goes on.
        // `Range` must leave out its upper bound, as the last index is 2.
        if (TryTap(_offers[_driver.Random().Range(0, 3)])) return;
        if (distance < StrikingDistance) {
            if (TrySkills()) return;
            if (!_hero->GetWeapon().IsRecharged() && TryTap(_attackButton)) return;
        }
        _driver.Step(ReactionFrames);
    }

    bool TrySkills() {
        // Stops at the first skill that could be tapped, so the order of `_skills` is their
        // priority. A skill still active is passed over.
        return std::ranges::any_of(
            _skills, [this](const Skill& skill) { return !(*_hero.*skill.isActive)() && TryTap(skill.button); });
    }

    /// False when the object is not on screen.
    bool TryTap(Ref<SceneObject> object) {
        const std::optional<Vector2> place = object ? ScreenPlaceOf(*object) : std::nullopt;
        if (place) Tap(_driver, *place, ButtonFinger);
        return place.has_value();
    }

    Ref<Unit> NearestEnemy() {
        // Searching the scenes is costly, so the list is kept for `CensusInterval`. Units that die
        // or vanish in between are sorted out below, while a new one may go unseen until the next
        // search.
        if (Time::Now() >= _nextCensus) {
            _units = Scenes::FindAll<Unit>();
            _nextCensus = Time::Now() + CensusInterval;
        }
        Ref<Unit> nearest;
        for (const Ref<Unit>& unit : _units) {
            const bool isEnemy = unit && unit != _hero && unit->GetHealth().IsAlive();
            // The first candidate is measured against a null `nearest`, so `Unit::Distance` must
            // give null a greater distance than a real unit.
            if (isEnemy && Unit::Distance(_hero, unit) < Unit::Distance(_hero, nearest)) nearest = unit;
        }
        return nearest;
    }

    /// Straight there, but sideways for a moment when something is in the way.
    Vector3 WayTo(const Vector3& goal) {
        const Vector3 position = _hero->Position();
        const Vector3 straight = Normalized(Flat(goal - position));
        // `_isSteering` still tells of the turn before, because `Steer` runs after this. A hero
        // who stood still on purpose is thus not taken for stuck.
        const bool stuck = _isSteering && Length(position - std::exchange(_lastPosition, position)) < StuckDistance;
        if (stuck) {
            // The cross product is level and at right angles to the way. A random side keeps him
            // from trying the same blocked one each time.
            _detour = glm::cross(Axis::Up, straight) * (_driver.Random().Value() < 0.5f ? 1.0f : -1.0f);
            _detourEnd = Time::Now() + DetourTime;
        }
        return Time::Now() < _detourEnd ? _detour : straight;
    }

    /// Lifts the finger for no direction.
    void Steer(const Vector3& direction) {
        const Vector2 centre = StickPlace * Screen::Size();
        const bool steering = direction != Vector3{};
        // The finger goes down or up only on a change. The frame in between lets the press land at
        // the centre before the stick is moved.
        if (std::exchange(_isSteering, steering) != steering) {
            steering ? Devices::TouchDown(StickFinger, centre) : Devices::TouchUp(StickFinger, centre);
            _driver.Step();
        }
        if (!steering) return;
        // The stick works relative to the camera, so its turn is taken out: with the camera facing
        // +X, a goal towards +X becomes straight up.
        const Vector3 onScreen = AngleAxis(-Camera::Main()->GetTransform().EulerAngles().y, Axis::Up) * direction;
        // Both axes use the height, so the reach is the same in each direction: 108 pixels on a
        // screen 1080 high.
        Devices::TouchMove(StickFinger, centre + Vector2(onScreen.x, onScreen.z) * StickReach * Screen::Size().y);
    }

    void TakeVideo() {
        Steer({});
        // The views must be at rest too, or the button could move away from the place tapped.
        const auto isOffered = [] { return BasePopup::IsOpen<GameOverPopup>() && AreViewsAtRest(); };
        const auto isBack = [this] { return _hero->GetHealth().IsAlive() && BasePopup::IsStackEmpty(); };
        // The order matters: wait for the offer, tap it, wait for the return. The first that fails
        // ends the chain and the step.
        if (!_driver.WaitUntil(isOffered, VideoPatience) || !TryTap(Find("GameOverPopup", "_positiveButton")) ||
            !_driver.WaitUntil(isBack, VideoPatience)) {
            throw StepFailure("the hero was not brought back");
        }
    }

    // Found once: searching the scenes between frames would spoil the caches for the frames that are measured.
    const Ref<SceneObject> _attackButton = Find("HUD", "_attackButton");
    const std::array<Ref<SceneObject>, 3> _offers{Find("BonusLevelPanel", "_slot1"), Find("BonusLevelPanel", "_slot2"),
                                                  Find("BonusLevelPanel", "_slot3")};
    const std::array<Skill, 5> _skills{{
        {Find("HUD", "_dashSkillButton"), &Unit::IsDashSkillActive},
        {Find("HUD", "_gravitySkillButton"), &Unit::IsGravitySkillActive},
        {Find("HUD", "_powerAttackSkillButton"), &Unit::IsPowerAttackSkillActive},
        {Find("HUD", "_suffocationFogSkillButton"), &Unit::IsSuffocationSkillActive},
        {Find("HUD", "_whirlwindSkillButton"), &Unit::IsWhirlwindSkillActive},
    }};

    Driver& _driver;
    Ref<Unit> _hero;
    std::vector<Ref<Unit>> _units;
    double _nextCensus = 0.0;
    bool _isSteering = false;
    Vector3 _lastPosition;
    Vector3 _detour;
    double _detourEnd = 0.0;
};

}  // namespace

void AddAutoplayStep(Vocabulary& steps) {
    steps["autoplay"] = [](Arguments& arguments) -> Step {
        // The seconds are read when the step is made and kept by value. The player is made only
        // when the step runs, as it needs a match by then.
        return [seconds = arguments.Seconds()](Driver& driver) { Autoplayer(driver).Play(seconds); };
    };
}

}  // namespace Drive
