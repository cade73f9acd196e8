#pragma once

#include <string_view>

namespace kf {
class Object;
}

namespace kf::content {

/// Sets a part of a map moving as its "motion" note says; an empty or unknown one leaves it still.
void addMotion(Object& part, std::string_view motion);

} // namespace kf::content
