uniform mat3 screenToWorld;
uniform vec3 zenith;
uniform vec3 horizon;
uniform float cloudCover;
uniform float cloudDrift;

out vec3 ray;
// Passed on like this, because a software rasteriser reads a uniform anew for every pixel.
flat out vec3 sunward, sunlight, above, around, haze, cloudEdge, cloudCore;
flat out vec2 clouds;

// One triangle over the whole screen, on the far plane.
void main()
{
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    gl_Position = vec4(corner, 1.0, 1.0);
    ray = screenToWorld * vec3(corner, 1.0);

    sunward = towardSun;
    sunlight = sunColor;
    above = zenith;
    around = horizon;
    haze = fogColor;
    cloudEdge = mix(horizon, ambientAbove + sunColor * 0.7, 0.7);
    cloudCore = mix(horizon, zenith, 0.35) * 0.92;
    clouds = vec2(cloudDrift, 0.52 * cloudCover - 0.74);
}
