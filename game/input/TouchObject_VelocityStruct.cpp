/*
 * Stamps a drag step with the duration of the frame it is made in.
 */
#include "game/input/TouchObject_VelocityStruct.h"

#include "engine/core/Time.h"

namespace game {

TouchObject_VelocityStruct::TouchObject_VelocityStruct(engine::Vector3 _shift) : shift(_shift), deltaTime(engine::Time::deltaTime()) {}

}  // namespace game
