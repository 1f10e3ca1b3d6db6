/*
 * Hands out and retires the slots behind ObjectId, reusing the last one freed; raising a slot's
 * generation makes older ids stop matching.
 */
#include "platform/core/object.h"

#include <stdexcept>

namespace Platform {

Object::Object() {
    if (ObjectId::_freeSlots.empty()) {
        _id._slot = static_cast<std::uint32_t>(ObjectId::_generations.size());
        // Generation 0 is kept for ids that never named an object.
        ObjectId::_generations.push_back(1);
    } else {
        _id._slot = ObjectId::_freeSlots.back();
        ObjectId::_freeSlots.pop_back();
    }
    _id._generation = ObjectId::_generations[_id._slot];
}

Object::~Object() { Expire(); }

void Object::Expire() {
    // The destructor calls this again after an early Expire, and a slot must be freed only once.
    if (!_id.IsAlive()) return;
    ++ObjectId::_generations[_id._slot];
    ObjectId::_freeSlots.push_back(_id._slot);
}

void Detail::ThrowDeadRef() {
    throw std::logic_error("Use of a reference that is empty or whose object was destroyed");
}

}  // namespace Platform
