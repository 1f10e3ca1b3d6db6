/*
 * Builds the tables that describe saved classes in the stored format: class names, libraries and
 * members. Small helpers assemble the long generic names, and the constructors join the
 * descriptions by pointers and references to one another. A description reads the name of the
 * class it is built on, so enumerations and element types have to be constructed before the
 * dictionaries and lists that mention them. The pointers lead back into the same object, which is
 * why it lives as a single instance and is not copied.
 */
#include "game/progression/storage/saved_classes.h"

namespace SaveFormat {
namespace {

using Nrbf::Class;
using Nrbf::Member;
using Kind = Member::Kind;

constexpr std::string_view GameLibrary = "Ravelmark.Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view Int32Argument =
    "[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]";
// The prefix names the class that declares the property. A derived reward stores this inherited
// field under that longer name, so the derived classes below repeat it unchanged.
constexpr Member IsCompleted{"BaseReward+<IsCompleted>k__BackingField", Kind::Boolean};

// Null selects the 32-bit integer. The brackets belong to the argument itself, so a list name ends
// up with two pairs: "List`1[[BaseChestLoot, ...]]".
std::string Argument(const Class* type) {
    return type ? "[" + type->Name + ", " + std::string(type->Library) + "]" : std::string(Int32Argument);
}

std::string Generic(std::string_view name, const std::string& arguments) {
    return "System.Collections.Generic." + std::string(name) + "[" + arguments + "]";
}

Class Enumeration(std::string name) { return {std::move(name), GameLibrary, {{"value__"}}, Class::Semantics::Value}; }

// Keeps the address of `item` and reads its name at once, so `item` must be constructed already
// and outlive the result.
Class ListOf(const Class& item) {
    return {Generic("List`1", Argument(&item)), {}, {{"_items", Kind::Array, &item}, {"_size"}, {"_version"}}};
}

}  // namespace

// A null `valueType` changes two things together: the generic argument becomes the integer, and
// the "value" member becomes a plain `Int32` with no class. `Dictionary` points at `Comparer` and
// `Entry` of this same object, so moving or copying it would leave pointers to the old one.
DictionaryClasses::DictionaryClasses(const Class& keyType, const Class* valueType)
    : Key(keyType),
      Comparer{Generic("EnumEqualityComparer`1", Argument(&keyType)), {}, {}},
      PortableComparer{Generic("ObjectEqualityComparer`1", Argument(&keyType)), {}, {}},
      Entry{Generic("KeyValuePair`2", Argument(&keyType) + "," + Argument(valueType)),
            {},
            {{"key", Kind::Object, &keyType}, {"value", valueType ? Kind::Object : Kind::Int32, valueType}},
            Class::Semantics::Value},
      Dictionary{
          Generic("Dictionary`2", Argument(&keyType) + "," + Argument(valueType)),
          {},
          {{"Version"}, {"Comparer", Kind::Object, &Comparer}, {"HashSize"}, {"KeyValuePairs", Kind::Array, &Entry}}} {}

const SavedClasses& SavedClasses::Get() {
    // Built on the first call, and only once even if threads race for it.
    static const SavedClasses classes;
    return classes;
}

// Members are initialised in the order of their declaration in the struct, not in the order
// written here. Keep the two alike, and keep `Loot` and `Reward` ahead of their lists.
SavedClasses::SavedClasses()
    : CharacterType(Enumeration("CharacterTypes")),
      WeaponType(Enumeration("WeaponType")),
      LootType(Enumeration("ChestLoot")),
      WeaponData{"Ravelmark.Gameplay.WeaponData", GameLibrary, {{"CurrentLevel"}}},
      Characters(CharacterType, nullptr),
      Weapons(WeaponType, &WeaponData),
      Loot{"BaseChestLoot",
           GameLibrary,
           {{"Loot", Kind::Object, &LootType}, {"MinCount"}, {"MaxCount"}, {"<Count>k__BackingField"}}},
      LootList(ListOf(Loot)),
      Reward{"BaseReward", GameLibrary, {}},
      RewardList(ListOf(Reward)),
      CoinsReward{"CoinsReward", GameLibrary, {{"Count"}, IsCompleted}},
      ChestReward{"ChestReward", GameLibrary, {{"Loots", Kind::Object, &LootList}, IsCompleted}},
      WeaponReward{"WeaponReward", GameLibrary, {{"WeaponType", Kind::Object, &WeaponType}, IsCompleted}},
      CharacterReward{"CharacterReward", GameLibrary, {{"CharacterType", Kind::Object, &CharacterType}, IsCompleted}},
      BattleModeReward{"BattleModeReward", GameLibrary, {IsCompleted}} {}

std::vector<const Class*> SavedClasses::All() const {
    std::vector<const Class*> all{&CharacterType, &WeaponType,      &LootType,        &WeaponData,  &Loot,
                                  &LootList,      &Reward,          &RewardList,      &CoinsReward, &ChestReward,
                                  &WeaponReward,  &CharacterReward, &BattleModeReward};
    // `Key` is left out because both key enumerations are in the list above. The result holds 13 +
    // 2 * 4 = 21 classes.
    for (const DictionaryClasses* map : {&Characters, &Weapons}) {
        all.insert(all.end(), {&map->Comparer, &map->PortableComparer, &map->Entry, &map->Dictionary});
    }
    return all;
}

}  // namespace SaveFormat
