uniform sampler2D picture;
uniform vec3 zenith;
uniform vec3 horizon;
uniform float cloudCover;
uniform float cloudDrift;

in vec3 ray;

out vec4 result;

void main()
{
    vec3 direction = normalize(ray);
    float height = max(direction.y, 0.0);
    float nearSun = saturate(dot(direction, towardSun));
    float glow = toThe16th(nearSun);
    float halo = toThe16th(glow);
    float disc = saturate((nearSun - 0.9995) * 2500.0);

    vec3 color = mix(zenith, horizon, squared(squared(1.0 - height)));
    color += sunColor * (0.26 * glow + 0.5 * halo + 2.0 * disc);

    // A flat layer, bent down a little so that it reaches the horizon.
    float thickness = texture(picture, direction.xz * (0.2 / (height + 0.16)) + cloudDrift).r - 0.74 + 0.52 * cloudCover;
    vec3 litEdge = mix(horizon, ambientAbove + sunColor * 0.7, 0.7) + sunColor * (0.4 * glow);
    vec3 cloud = mix(litEdge, mix(horizon, zenith, 0.35) * 0.92, saturate(thickness * 2.6 - 0.3));
    color = mix(color, cloud, smoothstep(0.0, 0.2, thickness) * saturate(height * 6.0) * 0.92);

    result = vec4(mix(color, fogColor, squared(saturate(1.0 - height * 9.0))), 1.0);
}
