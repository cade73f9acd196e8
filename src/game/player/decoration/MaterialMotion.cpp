/*
 * Evaluates motion curves and gradients against the clock each frame and writes the results to the
 * renderer's materials. Layers are first sorted into groups that drive the same property, and each
 * group is then written once, with its first layer choosing the material and the property. The
 * groups hold indices into the layer list, so they must be rebuilt whenever that list changes.
 * Material numbers are checked again when the renderer's material count changes.
 */
#include "game/player/decoration/MaterialMotion.h"

#include "engine/platform/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace kf {

namespace {

bool driveTheSame(const MotionLayer& a, const MotionLayer& b)
{
    return a.mMaterialID == b.mMaterialID && a.mMotionProperty == b.mMotionProperty
           && a.mShaderProperty == b.mShaderProperty && a.mTextureMotionType == b.mTextureMotionType;
}

} // namespace

MotionLayer& MaterialMotion::AddLayer()
{
    mLayers.emplace_back();
    UpdateMapping();
    return mLayers.back();
}

void MaterialMotion::RemoveLayer(const MotionLayer& layer)
{
    // Compares addresses, not contents, so an equal copy of a layer removes nothing: the search
    // then yields the list's size, which the index overload rejects before it rebuilds the
    // mapping.
    const auto found = std::ranges::find_if(mLayers, [&](const MotionLayer& own) { return &own == &layer; });
    RemoveLayer(int(found - mLayers.begin()));
}

void MaterialMotion::RemoveLayer(int index)
{
    if (index >= 0 && index < std::ssize(mLayers))
        mLayers.erase(mLayers.begin() + index);
    UpdateMapping();
}

void MaterialMotion::Reset()
{
    mLayers.clear();
    AddLayer();
    ValidateMaterialIndices();
}

void MaterialMotion::UpdateMapping()
{
    mMapping.clear();
    for (std::size_t index = 0; index < mLayers.size(); ++index) {
        // Comparing with a group's first layer is enough, since all its members match that one.
        // Layers that drive A, B and A again give the groups {0, 2} and {1}.
        const auto fits = [&](const Group& group) { return driveTheSame(mLayers[group.front()], mLayers[index]); };
        const auto found = std::ranges::find_if(mMapping, fits);
        (found == mMapping.end() ? mMapping.emplace_back() : *found).push_back(index);
    }
}

bool MaterialMotion::ValidateMaterialIndices()
{
    const int count = materialCount();
    for (const Group& group : mMapping) {
        int& id = mLayers[group.front()].mMaterialID;
        // With two materials, number 5 becomes 1 and -3 becomes 0. With none the upper bound is
        // -1, and it is applied last so that the negative result reports the lack.
        id = std::min(std::max(id, 0), count - 1);
        if (id < 0)
            return false;
    }
    mMaterialCount = count;
    return true;
}

void MaterialMotion::UpdateMaterials()
{
    for (const Group& group : mMapping) {
        const MotionLayer& first = mLayers[group.front()];
        if (first.mMaterialID < 0 || first.mMaterialID >= materialCount())
            continue;
        Material& material = object().get<MeshRenderer>()->materials[first.mMaterialID];
        switch (first.mMotionProperty) {
        case MotionPropertyType::Color:
            UpdateColor(group, material);
            break;
        case MotionPropertyType::Float:
        case MotionPropertyType::Range:
            UpdateFloat(group, material);
            break;
        case MotionPropertyType::TexEnv:
            UpdateTexEnv(group, material);
            break;
        case MotionPropertyType::Vector:
            break;
        }
    }
}

template <class Value>
Value MaterialMotion::sum(const Group& group, Value (MotionLayer::*evaluate)(float) const) const
{
    Value total(0);
    for (const std::size_t index : group)
        total += (mLayers[index].*evaluate)(Time::now());
    return total;
}

void MaterialMotion::UpdateColor(const Group& group, Material& material) const
{
    if (mLayers[group.front()].mShaderProperty == ShaderProperty::color)
        material.color = sum(group, &MotionLayer::EvaluateColor) / float(group.size());
}

void MaterialMotion::UpdateFloat(const Group& group, Material& material) const
{
    if (mLayers[group.front()].mShaderProperty == ShaderProperty::gloss)
        material.gloss = sum(group, &MotionLayer::EvaluateFloat);
}

void MaterialMotion::UpdateTexEnv(const Group& group, Material& material) const
{
    const MotionLayer& first = mLayers[group.front()];
    if (first.mShaderProperty != ShaderProperty::texture)
        return;
    const Vec2 total = sum(group, &MotionLayer::EvaluateVector2);
    // Only the offset is wrapped. On a repeating texture 1.25 looks the same as 0.25, but a scale
    // of 2 would collapse to 0.
    if (first.mTextureMotionType == TextureMotionType::scale)
        material.textureScale = total;
    else
        material.textureOffset = WrapVector2(total);
}

void MaterialMotion::onStart()
{
    // Another motion counts only if it is running. The one that finds such a rival withdraws
    // before it builds any mapping.
    const auto isAnother = [this](const Ref<MaterialMotion>& motion) { return &*motion != this && motion->running(); };
    if (std::ranges::any_of(object().getAll<MaterialMotion>(), isAnother)) {
        Log::warning("MaterialMotion script already added to gameobject: {}", object().name);
        destroy();
        return;
    }
    UpdateMapping();
    ValidateMaterialIndices();
}

void MaterialMotion::onFrame()
{
    // A failed check leaves the stored count alone, so a renderer that has lost its materials is
    // tried again each frame. If there were none from the start, both counts are 0 and the range
    // check in UpdateMaterials skips each group.
    if (materialCount() == mMaterialCount || ValidateMaterialIndices())
        UpdateMaterials();
}

int MaterialMotion::materialCount() const
{
    const Ref<MeshRenderer> renderer = object().get<MeshRenderer>();
    return renderer ? int(renderer->materials.size()) : 0;
}

} // namespace kf
