uniform sampler2D picture;
uniform sampler2D lightmap;
uniform sampler2DShadow shadowMap;

in vec4 uv;
in vec4 tint;
in vec2 air;
flat in vec3 haze;
#if LIGHTMAPPED || LIT
in vec3 shadowPoint;
flat in vec3 sunlight;
#endif
#if LIGHTMAPPED
in vec3 fromFlash;
flat in vec3 flash;
#elif LIT
in vec3 shade;
in vec4 sheen;
in vec3 toEye;
in vec3 mirroredSun;
#endif

out vec4 result;

// Below one half, so that wires and leaves do not wither in the smaller mipmaps.
const float cutoutThreshold = 0.35;
// Keeps floors sharp at a glancing angle, without the cost of anisotropic filtering.
const float mipmapBias = -0.5;

void main()
{
    vec4 color = texture(picture, uv.xy, mipmapBias);
#if CUTOUT
    if (color.a < cutoutThreshold)
        discard;
    color /= color.a;
#endif
    color *= tint;

#if LIGHTMAPPED
    float nearFlash = squared(squared(saturate(1.0 - dot(fromFlash, fromFlash))));
    color.rgb *= texture(lightmap, uv.zw).rgb * 2.0 + sunlight * (air.y * texture(shadowMap, shadowPoint)) + flash * nearFlash;
#elif LIT
    vec3 sun = sunlight * texture(shadowMap, shadowPoint);
    float highlight = toThe16th(saturate(dot(normalize(toEye), mirroredSun)));
    color.rgb = color.rgb * (shade + sun * air.y) + (sheen.rgb + sun * (sheen.a * highlight)) * color.a;
#endif

    result = vec4(mix(color.rgb, haze * color.a, saturate(air.x)), color.a);
}
