uniform sampler2D picture;

in vec3 ray;
flat in vec3 sunward, sunlight, above, around, haze, cloudEdge, cloudCore;
// How far they have drifted, and what is added to their thickness.
flat in vec2 clouds;

out vec4 result;

void main()
{
    vec3 direction = normalize(ray);
    float height = max(direction.y, 0.0);
    float nearSun = saturate(dot(direction, sunward));
    float glow = toThe16th(nearSun);
    float halo = toThe16th(glow);
    float disc = saturate((nearSun - 0.9995) * 2500.0);

    vec3 color = mix(above, around, squared(squared(1.0 - height)));
    color += sunlight * (0.26 * glow + 0.5 * halo + 2.0 * disc);

    // A flat layer, bent down a little so that it reaches the horizon.
    float thickness = texture(picture, direction.xz * (0.2 / (height + 0.16)) + clouds.x).r + clouds.y;
    vec3 cloud = mix(cloudEdge + sunlight * (0.4 * glow), cloudCore, saturate(thickness * 2.6 - 0.3));
    color = mix(color, cloud, smoothstep(0.0, 0.2, thickness) * saturate(height * 6.0) * 0.92);

    result = vec4(mix(color, haze, squared(saturate(1.0 - height * 9.0))), 1.0);
}
