/*
 * Gives each object, copies included, the next instance id, counting from 1, and its own life
 * token.
 */
#include "engine/scene/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> nextInstanceId{1};
}

Object::Object() : _instanceId(nextInstanceId++), _life(std::make_shared<const bool>(true)) {}

Object::Object(const Object&) : Object() {}

Object::~Object() = default;

}  // namespace engine
