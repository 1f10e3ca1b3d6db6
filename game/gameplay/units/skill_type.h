#pragma once

namespace Ravelmark::Gameplay {

enum class SkillType { None, Dash, Gravity, PowerAttack, SuffocatingFog, Whirlwind };

struct AllowSkillEventArgs {
    Gameplay::SkillType SkillType;
    int SkillsCount;  // this one included
};

}  // namespace Ravelmark::Gameplay
