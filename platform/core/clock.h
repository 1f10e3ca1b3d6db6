#pragma once

#include "platform/core/calendar.h"

namespace Platform {

/// Where all of the engine's time comes from.
class Clock {
public:
    virtual ~Clock() = default;

    virtual void BeginFrame() {}

    /// Seconds since launch.
    virtual double Elapsed() const = 0;
    virtual Calendar::UtcTime WallTime() const = 0;

    /// Whether time passes between frames. If not, the loop waits for worker threads so that runs repeat exactly.
    virtual bool RunsByItself() const = 0;
};

class SystemClock final : public Clock {
public:
    double Elapsed() const override;
    Calendar::UtcTime WallTime() const override;
    bool RunsByItself() const override { return true; }

private:
    std::chrono::steady_clock::time_point _launch = std::chrono::steady_clock::now();
};

/// A clock that moves by a set amount with each frame.
class ScriptedClock final : public Clock {
public:
    static constexpr double FrameDuration = 1.0 / 60.0;

    explicit ScriptedClock(Calendar::UtcTime launchTime) : _launchTime(launchTime) {}

    /// Lets time pass without a frame, as in a stall.
    void Skip(double seconds) { _elapsed += seconds; }

    void BeginFrame() override { _elapsed += FrameDuration; }
    double Elapsed() const override { return _elapsed; }
    Calendar::UtcTime WallTime() const override;
    bool RunsByItself() const override { return false; }

private:
    Calendar::UtcTime _launchTime;
    double _elapsed = 0.0;
};

}  // namespace Platform
