// A surface is LIGHTMAPPED, LIT by the sky and the nearest lamps, or neither, and then shows its own colour.

layout(location = 0) in vec3 localPosition;
layout(location = 1) in vec3 localNormal;
layout(location = 2) in vec2 pictureUv;
layout(location = 3) in vec2 lightmapUv;
layout(location = 4) in vec4 color;
layout(location = 5) in vec4 joints;
layout(location = 6) in vec4 weights;

uniform vec4 materialColor;
uniform vec4 uvPlacement;
// Gloss; 1 if it has two sides; 0 if it only adds light.
uniform vec3 finish;

out vec4 uv;
out vec4 tint;
// The haze, and the share of the sun that the surface faces.
out vec2 air;
// The flat ones only pass on colours of the view: a software rasteriser reads a uniform anew for every pixel.
flat out vec3 haze;
#if LIGHTMAPPED || LIT
out vec3 shadowPoint;
flat out vec3 sunlight;
#endif
#if LIGHTMAPPED
out vec3 fromFlash;
flat out vec3 flash;
#elif LIT
out vec3 shade;
out vec4 sheen;
out vec3 toEye;
out vec3 mirroredSun;
#endif

#if SKINNED
// Three rows for each joint.
uniform vec4 bones[3 * JOINTS];

vec4 blendedRow(ivec4 rows)
{
    return bones[rows.x] * weights.x + bones[rows.y] * weights.y + bones[rows.z] * weights.z + bones[rows.w] * weights.w;
}

mat4x3 placement()
{
    ivec4 rows = ivec4(joints) * 3;
    return transpose(mat3x4(blendedRow(rows), blendedRow(rows + 1), blendedRow(rows + 2)));
}
#else
uniform mat4 toWorld;

mat4x3 placement()
{
    return mat4x3(toWorld);
}
#endif

#if LIT
// For each lamp its position and inverse range, then its light.
uniform vec4 lamps[2 * LAMPS];

// Guns and things stay readable in the darkest place. People stand out from it, and take less of the sun in return.
#if SKINNED
const vec3 leastAmbient = vec3(0.76, 0.75, 0.76);
const float sunShare = 0.65;
#else
const vec3 leastAmbient = vec3(0.46, 0.46, 0.5);
const float sunShare = 1.0;
#endif
const float mostLampLight = 0.6;

vec3 lampLight(vec3 position, vec3 normal)
{
    vec3 light = vec3(0.0);
    for (int i = 0; i < LAMPS; ++i) {
        vec3 way = (lamps[2 * i].xyz - position) * lamps[2 * i].w;
        float reach = length(way) + 1e-4;
        float facing = saturate(dot(normal, way) / reach * 0.75 + 0.25);
        light += lamps[2 * i + 1].rgb * (squared(saturate(1.0 - reach)) * facing);
    }
    // Close to a lamp, things take its colour without being bleached.
    return light / max(1.0, max(light.r, max(light.g, light.b)) / mostLampLight);
}

void light(vec3 position, vec3 normal)
{
    vec3 above = max(ambientAbove, leastAmbient);
    vec3 ambient = mix(max(ambientBelow, leastAmbient * 0.7), above, normal.y * 0.5 + 0.5);
    // Lamps fill only the room that the ambient light leaves.
    vec3 lamp = lampLight(position, normal) * (1.0 - 0.8 * ambient);
    air.y *= sunShare;
    float fill = saturate(dot(normal, towardFill));
    shade = ambient * (0.88 + 0.42 * fill) + lamp;

    toEye = eye - position;
    mirroredSun = reflect(-towardSun, normal);
    vec3 view = normalize(toEye);
    float glint = squared(squared(saturate(dot(reflect(-view, normal), towardFill))));
    float rim = squared(squared(1.0 - saturate(dot(view, normal)))) * saturate(normal.y + 0.5);
    sheen = vec4((ambientAbove + 0.4 * lamp) * (0.25 * glint + 0.3 * rim + 0.28 * squared(fill) + 0.03), 0.6 * saturate(air.y * 6.0)) * finish.x;
}
#endif

void main()
{
    mat4x3 place = placement();
    vec3 position = place * vec4(localPosition, 1.0);
    gl_Position = toClip * vec4(position, 1.0);

    uv = vec4(pictureUv * uvPlacement.xy + uvPlacement.zw, lightmapUv);
    vec4 paint = color * materialColor;
    tint = vec4(paint.rgb, finish.z) * saturate(paint.a);
    air = vec2((gl_Position.w - fogStart) * fogPerMetre, 0.0);
    haze = fogColor;

#if LIGHTMAPPED || LIT
    vec3 normal = normalize(mat3(place) * localNormal);
    normal *= finish.y * dot(normal, eye - position) < 0.0 ? -1.0 : 1.0;
    air.y = saturate(dot(normal, towardSun));
    shadowPoint = (toShadowMap * vec4(position + normal * shadowOffset, 1.0)).xyz;
    sunlight = sunColor;
#endif
#if LIGHTMAPPED
    fromFlash = (position - flashPosition) * flashInverseRange;
    flash = flashLight;
#elif LIT
    light(position, normal);
#endif
}
