#pragma once

#include <algorithm>
#include <vector>

namespace Ravelmark::Gameplay {

/// The buffs whose numbers count for a body or a weapon: those received since its character was bound, and not
/// released. A buff that was received before that has nothing to take off when it ends.
template <class Buff>
class AppliedBuffs {
public:
    void Add(const Buff& buff) { _buffs.push_back(&buff); }
    /// False when the buff does not count.
    bool Remove(const Buff& buff) { return std::erase(_buffs, &buff) > 0; }
    void Clear() { _buffs.clear(); }

    /// One plus the sum of one of the buffs' fractions.
    float Factor(float (Buff::*fraction)() const) const {
        float factor = 1.0f;
        for (const Buff* buff : _buffs) factor += (buff->*fraction)();
        return factor;
    }

private:
    std::vector<const Buff*> _buffs;
};

}  // namespace Ravelmark::Gameplay
