// Comes before every shader. Pictures and results have premultiplied alpha.
precision highp float;
precision highp sampler2D;
precision highp sampler2DShadow;

layout(std140) uniform View {
    mat4 toClip;
    mat4 toShadowMap;
    vec3 eye;
    float shadowOffset;
    vec3 towardSun;
    float fogStart;
    vec3 sunColor;
    float fogPerMetre;
    vec3 ambientAbove;
    vec3 ambientBelow;
    vec3 fogColor;
    vec3 towardFill;
    vec3 flashPosition;
    float flashInverseRange;
    vec3 flashLight;
};

float saturate(float x)
{
    return clamp(x, 0.0, 1.0);
}

float squared(float x)
{
    return x * x;
}

float toThe16th(float x)
{
    return squared(squared(squared(squared(x))));
}
