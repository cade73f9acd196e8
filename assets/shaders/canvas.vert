layout(location = 0) in vec2 position;
layout(location = 1) in vec2 pictureUv;
layout(location = 2) in vec4 color;

uniform vec2 extent;

out vec2 uv;
out vec4 tint;

void main()
{
    gl_Position = vec4(position, 0.0, 1.0);
    uv = pictureUv * extent;
    tint = vec4(color.rgb, 1.0) * saturate(color.a);
}
