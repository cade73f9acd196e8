uniform mat3 screenToWorld;

out vec3 ray;

// One triangle over the whole screen, on the far plane.
void main()
{
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    gl_Position = vec4(corner, 1.0, 1.0);
    ray = screenToWorld * vec3(corner, 1.0);
}
