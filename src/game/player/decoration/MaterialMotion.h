#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

#include <string>

namespace kf {

struct Material;

enum class MotionPropertyType { Color, Vector, Float, Range, TexEnv };
enum class TextureMotionType { scroll, scale, flipbook };

/// The properties of a material that a layer can drive. A layer that names any other does nothing.
namespace ShaderProperty {
inline constexpr const char* color = "color";
inline constexpr const char* gloss = "gloss";
inline constexpr const char* texture = "texture";
} // namespace ShaderProperty

/// How one property of one material changes over time.
struct MotionLayer {
    int mMaterialID = 0;
    std::string mShaderProperty;
    MotionPropertyType mMotionProperty = MotionPropertyType::Color;
    Curve mAnimCurveX{{{0, 0}, {1, 1}}, true};
    Curve mAnimCurveY{{{0, 0}, {1, 1}}, true};
    TextureMotionType mTextureMotionType = TextureMotionType::scroll;
    float mSpeed = 1;
    Gradient mGradient{{{0, Colors::white}}};

    Color EvaluateColor(float t) const { return mGradient.at(std::fmod(mSpeed * t, 1.f)); }
    float EvaluateFloat(float t) const { return mAnimCurveX.at(mSpeed * t); }
    Vec2 EvaluateVector2(float t) const { return {EvaluateFloat(t), mAnimCurveY.at(mSpeed * t)}; }
};

/// Animates the materials of its object's renderer. Layers that drive the same thing are combined: colours are
/// averaged, numbers added.
class MaterialMotion : public Component {
public:
    /// Indices into `mLayers`. The first layer says what the whole group drives.
    using Group = std::vector<std::size_t>;

    /// After changing these once it has started, call `UpdateMapping`.
    std::vector<MotionLayer> mLayers;

    MotionLayer& AddLayer();
    void RemoveLayer(const MotionLayer& layer);
    void RemoveLayer(int index);
    /// Back to a single new layer.
    void Reset();

    void UpdateMapping();
    /// Moves each group onto a material that exists; false if there is none.
    bool ValidateMaterialIndices();
    void UpdateMaterials();
    void UpdateColor(const Group& group, Material& material) const;
    void UpdateFloat(const Group& group, Material& material) const;
    void UpdateTexEnv(const Group& group, Material& material) const;
    static Vec2 WrapVector2(Vec2 v) { return {std::fmod(v.x, 1.f), std::fmod(v.y, 1.f)}; }

private:
    void onStart() override;
    void onFrame() override;
    int materialCount() const;
    template <class Value>
    Value sum(const Group& group, Value (MotionLayer::*evaluate)(float) const) const;

    std::vector<Group> mMapping;
    int mMaterialCount = 0;
};

} // namespace kf
