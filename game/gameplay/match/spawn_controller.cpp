/*
 * Keeps the arena filled with bots. Init starts one routine per spawn point, which takes a bot
 * from the recycler and sets it up after a short delay. When a bot is killed, UnitOnKilled picks a
 * point far from the player and BringBack sets the same unit up there again, with a fresh
 * character, weapon and name. Both routes end in SetUp, which needs the match stored by Init.
 */
#include "game/gameplay/match/spawn_controller.h"

#include "foundation/fx/fx_manager.h"
#include "game/gameplay/match/game_instance.h"
#include "game/gameplay/match/name_generator.h"
#include "game/progression/catalogue/effects.h"
#include "game/progression/characters/characters_config.h"
#include "game/progression/characters/unit_data.h"
#include "game/progression/profile/global_level.h"
#include "ui/lists/recycler.h"

using namespace Platform;
using namespace Ravelmark::Gameplay;

namespace {

constexpr float FirstSpawnDelay = 0.2f;
constexpr float ReturnEffectDelay = 4.3f;
// Added to the delay above, this brings a bot back 4.5 seconds after its death.
constexpr float ReturnEffectLead = 0.2f;
constexpr Vector3 ReturnEffectOffset{0.0f, 1.0f, 0.0f};
constexpr float ReturnDistance = 15.0f;  // from the player, at least
constexpr int BotWeaponLevel = 1;

template <class Enum>
Enum PickBetween(Enum first, Enum last) {
    // Includes both ends by adding one to the upper bound. The result depends on the order of the
    // enum: each number from first to last must be a declared value.
    return static_cast<Enum>(Random::Range(static_cast<int>(first), static_cast<int>(last) + 1));
}

}  // namespace

void SpawnController::OnWake() { Unit::Killed->Subscribe(this, &SpawnController::UnitOnKilled); }

void SpawnController::Init(GameInstance& gameInstance) {
    // An inactive controller leaves the match unset, so it neither spawns bots nor reacts to
    // kills.
    if (!GetObject().IsActive()) return;
    _gameInstance = &gameInstance;
    for (const Point& point : _points) StartRoutine(Spawn(point));
}

// Takes the point by value, because the routine resumes after the loop in Init has ended and must
// not depend on the list's element.
Routine SpawnController::Spawn(Point point) {
    co_await Seconds(FirstSpawnDelay);
    const Ref<Unit> bot = Quorvane::UI::Recycler::Get<Unit>();
    bot->GetTransform().SetParent(point);
    // Keeps the bot idle until SetUp has moved it to its point and enables the brain.
    bot->DisableBrain();
    SetUp(*bot, *point);
}

void SpawnController::UnitOnKilled(const KillEventArgs& args) {
    // The player is not brought back here, and kills before Init are ignored.
    if (args.Victim->IsPlayer() || !_gameInstance) return;

    const Vector3 player = _gameInstance->Character()->Position();
    std::vector<Point> points = _points;
    // Shuffles a copy, so that the first far point found is a random one and the stored list keeps
    // its order.
    Random::Shuffle(points);
    // A point at exactly 15 does not qualify. If none is farther, no return is scheduled.
    const auto far = std::ranges::find_if(
        points, [&](const Point& point) { return Length(point->Position() - player) > ReturnDistance; });
    if (far != points.end()) StartRoutine(BringBack(args.Victim, *far));
}

Routine SpawnController::BringBack(Ref<Unit> bot, Point point) {
    co_await Seconds(ReturnEffectDelay);
    // Plays at the destination, slightly before the bot appears there.
    FxManager::GetAndPlay(Effects::Battle::MagicSoftExplosionBlue, point, ReturnEffectOffset);
    co_await Seconds(ReturnEffectLead);
    SetUp(*bot, *point);
}

void SpawnController::SetUp(Unit& bot, const Transform& point) {
    bot.GetTransform().SetPosition(point.Position());
    bot.EnableBrain(false);

    const CharacterTypes type = PickBetween(CharacterTypes::DarkElf, CharacterTypes::Baird);
    const WeaponType weapon = PickBetween(WeaponType::AncientWarrior_01, WeaponType::BarbarianGiant_01);
    const CharacterData* character = CharactersConfig::GetByType(type);
    // Checked before use, as the type is drawn from an enum range while the data comes from the
    // configured roster.
    if (!character) throw std::out_of_range("The roster has no " + EnumName(type));

    // Bots get the player's global level, read anew at each set-up, so those that return follow
    // its growth.
    bot.SetUnitData(UnitData(*character, Meta::GlobalLevel::Value(), NameGenerator::Get()), *_gameInstance);
    bot.SetWeapon(WeaponData(weapon, BotWeaponLevel));
    bot.SetBacklightColor();
}
