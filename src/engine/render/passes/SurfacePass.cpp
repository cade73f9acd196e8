/*
 * Draws the entries of a draw list, picking a shader variant for each from four feature bits. Call
 * look first: it fills the uniform block, sets the depth range and restarts the count of unflushed
 * triangles. The public draw methods then set depth and blending for their kind of surface, and
 * bind sets the program, picture and material of each draw. Along the way a software rasteriser is
 * flushed in growing batches.
 */
#include "engine/render/passes/SurfacePass.h"

#include "engine/render/device/Pictures.h"
#include "engine/render/passes/Lighting.h"
#include "engine/render/passes/ShadowMap.h"

#include <fmt/core.h>

namespace kf::render {

namespace {

/// The block `View` of common.glsl.
struct ViewBlock {
    Mat4 toClip;
    Mat4 toShadowMap;
    // The layout has to match the shader's block. A Vec3 starts on a multiple of 16 bytes and a
    // float right after it fills the gap: eye is at 128, shadowOffset at 140 and towardSun at 144.
    alignas(16) Vec3 eye;
    float shadowOffset;
    alignas(16) Vec3 towardSun;
    float fogStart;
    alignas(16) Vec3 sunColor;
    float fogPerMetre;
    alignas(16) Vec3 ambientAbove;
    alignas(16) Vec3 ambientBelow;
    alignas(16) Vec3 fogColor;
    alignas(16) Vec3 towardFill;
    alignas(16) Lamp flash;
};

/// Over the viewer's left shoulder: it gives shape to what stands in the shade.
constexpr Vec3 fillDirection{-0.58f, 0.7f, -0.42f};
/// Surfaces look up their shadow this many texels in front of themselves, or they would shade themselves.
constexpr float shadowOffsetTexels = 1.2f;
/// In triangles. The nearest come first and cover the most pixels, so a few of them are enough to start on.
constexpr std::size_t firstFlush = 1500;
constexpr std::size_t largestFlush = 6000;

void setDepthAndBlending(bool blended)
{
    glEnable(GL_DEPTH_TEST);
    // Blended surfaces are hidden by solid ones but write no depth, so they do not cut holes into
    // each other.
    glDepthMask(!blended);
    setCapability(GL_BLEND, blended);
}

} // namespace

// The bits become 0 or 1 in the defines, and the array sizes come from the same constants as the
// uploads. The program must stay the first member, because the others are initialised from it.
SurfacePass::Variant::Variant(int features)
    : program("surface",
              fmt::format("#define LIGHTMAPPED {:d}\n#define LIT {:d}\n#define SKINNED {:d}\n#define CUTOUT {:d}\n"
                          "#define JOINTS {}\n#define LAMPS {}\n",
                          bool(features & Lightmapped), bool(features & Lit), bool(features & Skinned),
                          bool(features & Cutout), Skin::maxJoints, Lighting::lampsPerDraw)),
      toWorld(program.uniform("toWorld")),
      bones(program.uniform("bones")),
      color(program.uniform("materialColor")),
      uvPlacement(program.uniform("uvPlacement")),
      finish(program.uniform("finish")),
      lamps(program.uniform("lamps"))
{
}

void SurfacePass::look(const View& view, const Lighting& lighting, const ShadowMap& shadows)
{
    const Atmosphere& air = lighting.atmosphere;
    // Fog takes at least one metre to thicken, so equal start and end do not divide by zero; from
    // 20 to 120 it gains 0.01 per metre. The fill light turns with the eye.
    const std::array block{ViewBlock{.toClip = view.toClip,
                                     .toShadowMap = shadows.lookup(),
                                     .eye = view.eye.position,
                                     .shadowOffset = shadows.texelSize() * shadowOffsetTexels,
                                     .towardSun = air.towardSun,
                                     .fogStart = air.fogStart,
                                     .sunColor = air.sunColor,
                                     .fogPerMetre = 1 / std::max(air.fogEnd - air.fogStart, 1.f),
                                     .ambientAbove = air.ambientAbove,
                                     .ambientBelow = air.ambientBelow,
                                     .fogColor = air.fogColor,
                                     .towardFill = view.eye.rotation * fillDirection,
                                     .flash = lighting.flashAt(view.eye.position)}};
    fillBuffer(GL_UNIFORM_BUFFER, viewBuffer, block);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBuffer);
    unflushedTriangles = 0;
    // Each view starts with small batches again, so that filling begins early.
    trianglesPerFlush = firstFlush;
    // Overlays draw into 0 to 0.1 and other cameras into 0.1 to 1, so an overlay is in front
    // whatever its distance.
    glDepthRangef(view.depthRange.x, view.depthRange.y);
}

void SurfacePass::drawRigid(const DrawList& list, const Lighting& lighting)
{
    setDepthAndBlending(false);
    drawShaded(list, list.rigid(), lighting);
}

void SurfacePass::drawSkinned(const DrawList& list, const Lighting& lighting)
{
    setDepthAndBlending(false);
    drawShaded(list, list.skinned(), lighting);
}

void SurfacePass::drawBlended(const DrawList& list, const Lighting& lighting)
{
    setDepthAndBlending(true);
    drawShaded(list, list.blended(), lighting);
}

void SurfacePass::drawDepth(const DrawList& list)
{
    setDepthAndBlending(false);
    for (const Draw& draw : list.rigid()) {
        // What glows is a lamp or a backdrop, and casts no shadow.
        if (draw.material->unlit)
            continue;
        // Of the features only the cutout matters to depth: without it, leaves and fences would
        // cast the shadow of their whole face.
        bind(featuresOf(draw) & Cutout, draw);
        list.submit(draw);
    }
}

int SurfacePass::featuresOf(const Draw& draw)
{
    const Material& material = *draw.material;
    // Unlit wins over a lightmap, and a lightmap over lamps, so a draw has at most one of the two
    // light bits. A skinned, lit cutout gives 2 + 4 + 8 = 14.
    const int light = material.unlit ? 0 : material.lightmap ? Lightmapped : Lit;
    return light | (draw.boneRows.count ? Skinned : 0) | (material.blending == Blending::Cutout ? Cutout : 0);
}

void SurfacePass::drawShaded(const DrawList& list, std::span<const Draw> draws, const Lighting& lighting)
{
    for (const Draw& draw : draws) {
        const int features = featuresOf(draw);
        const Variant& variant = bind(features, draw);
        if (features & Lightmapped)
            bindTexture(Unit::Lightmap, pictures.lightmap(*draw.material->lightmap));
        // A lamp is two rows of four floats, position with inverse range and light with padding,
        // so three lamps fill six vectors. The temporary array lives until the call returns.
        if (features & Lit)
            glUniform4fv(variant.lamps, 2 * Lighting::lampsPerDraw, &lighting.lampsAt(draw.centre)[0].position.x);
        if (features & Skinned)
            glUniform4fv(variant.bones, draw.boneRows.count, &list.boneRows(draw)[0].x);
        // The list has already dropped the back faces of all that does not bend.
        setCapability(GL_CULL_FACE, features & Skinned && !draw.material->twoSided);
        list.submit(draw);
        keepRasteriserBusy(draw);
    }
    // Leaves culling off for the sky and the shadow map, which do not set it themselves.
    glDisable(GL_CULL_FACE);
}

// A software rasteriser sets triangles up on this core, and fills them on the others only once it is flushed.
void SurfacePass::keepRasteriserBusy(const Draw& submitted)
{
    unflushedTriangles += submitted.indices.count / 3;
    // Batches close once they pass 1500, then 3000, then 6000 triangles, and stay at that size. A
    // single large draw may overshoot, as draws are not split.
    if (unflushedTriangles > trianglesPerFlush) {
        flush();
        trianglesPerFlush = std::min(2 * trianglesPerFlush, largestFlush);
    }
}

void SurfacePass::flush()
{
    // A GPU works on its own while commands arrive, so there the flush is left out.
    if (inSoftware)
        glFlush();
    unflushedTriangles = 0;
}

const SurfacePass::Variant& SurfacePass::bind(int features, const Draw& draw)
{
    const Material& material = *draw.material;
    // Compiles the variant the first time its features turn up. A map does not move its entries,
    // so the reference stays valid when others are added.
    const Variant& variant = variants.try_emplace(features, features).first->second;
    // Has to come before the uniforms, which go to the program in use.
    variant.program.use();
    bindTexture(Unit::Picture, pictures.tiled(material.texture.get()));
    glUniformMatrix4fv(variant.toWorld, 1, false, &draw.toWorld[0].x);
    glUniform4fv(variant.color, 1, &material.color.r);
    glUniform4f(variant.uvPlacement, material.textureScale.x, material.textureScale.y, material.textureOffset.x,
                material.textureOffset.y);
    // The flags arrive as 0 or 1; the last is 0 for additive surfaces.
    glUniform3f(variant.finish, material.gloss, material.twoSided, material.blending != Blending::Additive);
    return variant;
}

} // namespace kf::render
