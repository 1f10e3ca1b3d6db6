#pragma once

#include "foundation/register.h"
#include "game/gameplay/buffs/buffs.h"
#include "game/gameplay/match/game_instance.h"
#include "game/gameplay/match/spawn_controller.h"
#include "game/gameplay/register.h"
#include "game/progression/characters/characters_config.h"
#include "game/progression/register.h"
#include "platform/behaviour/behaviour_tree.h"
#include "platform/input/devices.h"
#include "tests/support/progression.h"
#include "tests/support/test_engine.h"
#include "text/register.h"
#include "ui/register.h"

using namespace Platform;
using namespace Ravelmark::Gameplay;

/// The game's layers up to the gameplay, launched for a new player.
class GameplayTest : public testing::Test {
protected:
    void Launch() {
        // The game's own list also names templates of the screens, whose components are not registered here.
        engine.WriteAsset("UI/Recycler.json", R"({"_recyclelables": [
            {"Template": "Units/Bot"}, {"Template": "Arena/FlyingPhrase"}, {"Template": "Arena/DamageCameraEffect"}]})");
        engine.Launch([](Registry& registry) {
            Quorvane::RegisterFoundation(registry);
            Quorvane::RegisterText(registry);
            Quorvane::RegisterUI(registry);
            Ravelmark::RegisterProgression(registry);
            Ravelmark::RegisterGameplay(registry);
            registry.OnStartup(StartupPhase::BeforeSceneLoad, &LoadProgression);
        });
    }

    TestEngine engine;
};

/// A match in the bare yard, without bots. Every weapon deals 20 and reaches 2 units ahead; everyone has 100 health.
class MatchTest : public GameplayTest {
protected:
    static constexpr float WeaponDamage = 20.0f;
    static constexpr float WeaponCooldown = 0.5f;

    void SetUp() override {
        Launch();
        engine.Load("Yard");
        match = Scenes::FindFirst<GameInstance>();
        player = match->Character();
        Arm(*player);
        engine.Step(2);
    }

    static void Arm(Unit& unit) {
        unit.GetWeapon().SetData(WeaponData(WeaponCharacteristics{Damage(WeaponDamage), WeaponCooldown}), 1.0f, 1.0f);
    }

    static UnitData Elf(std::string name) {
        return {*CharactersConfig::GetByType(CharacterTypes::DarkElf), 0, std::move(name)};
    }

    /// A unit that does nothing by itself.
    Ref<Unit> Dummy(Vector3 position, std::string name = "Dummy", std::string_view from = "Units/Hero") {
        const Ref<Unit> unit = Instantiate(from)->GetComponent<Unit>();
        unit->GetTransform().SetPosition(position);
        unit->SetUnitData(Elf(std::move(name)), *match);
        Arm(*unit);
        return unit;
    }

    Ref<Unit> Bot(Vector3 position) { return Dummy(position, "Bot", "Units/Bot"); }

    static void Kill(Ref<Unit> killer, Ref<Unit> victim) { victim->TakeDamage(Damage(1e4f, killer), false); }
    static int HealthOf(Ref<Unit> unit) { return unit->GetHealth().Value(); }
    static BuffManager& Manager() { return *GameInstance::GetBuffManager(); }

    /// Gathers the values of an event, which must not be raised after the test.
    template <class T>
    static std::shared_ptr<std::vector<std::decay_t<T>>> Record(Event<T>& event) {
        const auto values = std::make_shared<std::vector<std::decay_t<T>>>();
        event.Subscribe([values](T value) { values->push_back(value); });
        return values;
    }

    /// The times, from now on, at which the unit takes damage.
    static std::shared_ptr<std::vector<double>> HitTimes(Unit& unit) {
        const auto times = std::make_shared<std::vector<double>>();
        unit.Attacked.Subscribe([times, start = Time::Now()] { times->push_back(Time::Now() - start); });
        return times;
    }

    Ref<GameInstance> match;
    Ref<Unit> player;
};
