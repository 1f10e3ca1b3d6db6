/*
 * Fixes the numbers that stand in stored data, where tags take one byte and each version number an
 * Int32; changing one makes existing files unreadable.
 */
#pragma once

#include <cstdint>

/// The format's tags, shared by the reader and the writer.
namespace Nrbf {

enum class Record : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    // The count follows in one byte here, in an Int32 for ObjectNullMultiple.
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
};

enum class BinaryType : std::uint8_t { Primitive = 0, Object = 2, SystemClass = 3, Class = 4 };
enum class PrimitiveType : std::uint8_t { Boolean = 1, Int32 = 8 };
enum class ArrayShape : std::uint8_t { Single = 0 };

constexpr std::int32_t MajorVersion = 1;
constexpr std::int32_t MinorVersion = 0;

}  // namespace Nrbf
