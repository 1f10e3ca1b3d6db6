#pragma once

#include "game/gameplay/bots/bot_task.h"
#include "platform/behaviour/movement_task.h"
#include "platform/navigation/nav_agent.h"

namespace Ravelmark::Gameplay::AI {

/// Base of the tasks that walk a bot with its navigation agent. Overrides of the hooks must call these.
class Movement : public BotTask<Platform::MovementTask> {
protected:
    void Bind(Platform::TaskFields& fields) override;
    void OnStart() override;
    void OnEnd() override;
    void OnTreeComplete() override { Stop(); }

    bool SetDestination(const Platform::Vector3& destination) override;
    void UpdateRotation(bool update) override { Agent().SetTurnsObject(update); }
    bool HasPath() const override { return Agent().HasPath() && !HasArrived(); }
    Platform::Vector3 Velocity() const override { return Agent().Velocity(); }
    bool HasArrived() const override { return Agent().RemainingDistance() <= *_arriveDistance; }
    void Stop() override;

    Platform::NavAgent& Agent() const { return *_unit->NavigationAgent(); }
    /// Whether the mesh is near that point.
    bool SamplePosition(const Platform::Vector3& position) const;

    /// Whether the task fails while the bot dashes. A power attack stops every one of them.
    virtual bool YieldsToDash() const { return true; }

private:
    /// Fails while a skill has the say, and otherwise walks at the bot's speed.
    Platform::TaskStatus OnUpdate() final;
    virtual Platform::TaskStatus Walk() = 0;

    Platform::Shared<bool> _stopOnTaskEnd = true;
    Platform::Shared<float> _arriveDistance = 0.2f;
};

}  // namespace Ravelmark::Gameplay::AI
