#pragma once

#include "engine/math/Math.h"

namespace kf::content {

/// A rectangle of a layout, in design units with y up. Cutting takes a strip and a gap off it, and returns the strip.
struct Box {
    static constexpr float gap = 8;

    float left, right, bottom, top;

    /// Around the origin: the inside of a part of that size.
    static Box of(Vec2 size) { return {-size.x / 2, size.x / 2, -size.y / 2, size.y / 2}; }

    float width() const { return right - left; }
    float height() const { return top - bottom; }
    Vec2 size() const { return {width(), height()}; }
    Vec2 at() const { return Vec2{left + right, bottom + top} / 2.f; }
    /// The middle of an edge.
    Vec2 atLeft() const { return {left, at().y}; }
    Vec2 atRight() const { return {right, at().y}; }
    Box inset(float by) const { return {left + by, right - by, bottom + by, top - by}; }

    Box cutLeft(float strip) { return cut(&Box::left, &Box::right, strip); }
    Box cutRight(float strip) { return cut(&Box::right, &Box::left, -strip); }
    Box cutBottom(float strip) { return cut(&Box::bottom, &Box::top, strip); }
    Box cutTop(float strip) { return cut(&Box::top, &Box::bottom, -strip); }

    /// One of `count` equal parts with gaps between them, from the left or the top.
    Box column(int index, int count) const
    {
        const float pitch = (width() + gap) / float(count);
        const float from = left + pitch * float(index);
        return {from, from + pitch - gap, bottom, top};
    }
    Box row(int index, int count) const
    {
        const float pitch = (height() + gap) / float(count);
        const float from = top - pitch * float(index);
        return {left, right, from - pitch + gap, from};
    }

private:
    Box cut(float Box::*edge, float Box::*opposite, float inwards)
    {
        Box strip = *this;
        strip.*opposite = this->*edge + inwards;
        this->*edge += inwards + std::copysign(gap, inwards);
        return strip;
    }
};

} // namespace kf::content
