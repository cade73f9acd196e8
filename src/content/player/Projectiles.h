#pragma once

#include "engine/scene/Template.h"

namespace kf::content {

Template thrownGrenade();
/// A spent case: the body that bounces, and the model that follows it.
Template shellBody();
Template shellModel();

} // namespace kf::content
